/*
 * Sets up the cleaning of the room around the fish tank. The constructor furnishes the room, then
 * registers the stages for bins, garbage, floor dirt, puddles and cobwebs, with a closing stage
 * that leaves for the next level. The tables give the places of the items, and the families they
 * are passed through turn them into what the stages take. Tank and fish share one offset, so they
 * must be moved together.
 */
#include "scenes/pets/aquarium/aquarium_view.h"

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/rub_stage.h"
#include "scenes/mechanics/cleaning/swipe_stage.h"
#include "scenes/pets/aquarium/swimming.h"

namespace sparkle::aquarium {
namespace {

using namespace cleaning;

constexpr SceneTraits kTraits{.id = SceneId::kAquariumView,
                              .nextLevelLeadsTo = SceneId::kLevelAquerium};
constexpr int kHandZ = 10;
// The step of the closing stage, which follows the five cleaning stages.
constexpr int kRoomDone = 6;

// From where the tank stands in its close-up.
constexpr Vec2 TankOffset{70, 70};

// Takes a place as it is in the close-up and shifts it: the back part at 568, 354 lands at 638,
// 424.
constexpr Prop tankPart(std::string_view picture, Uniform at, int z) {
  return {.picture = picture, .at = Place(at) + TankOffset, .scale = 0.75f, .z = z};
}

constexpr Prop kBehindTheFish[] = {
    backdrop("AquariumBG.png"),
    {.picture = "Table.png", .at = Uniform{632, 240}, .scale = 0.6f, .z = 1},
    tankPart("A_BackPart.png", {568, 354}, 2),
    tankPart("A_Garbage.png", {568, 276}, 3),
    withOpacity(250, anchoredAt({0.5f, 0}, tankPart("A_Water.png", {570, 230}, 4))),
};
// The front glass and its dirt have the highest z of the tank's parts, so they cover the water and
// the back.
constexpr Prop kBeforeTheFish[] = {
    tankPart("A_Front_part.png", {568, 353}, 5),
    tankPart("A_Front_GlassDirt.png", {568, 351}, 6),
};

// Each swim keeps to one height, out and back. Those that set out to the right, towards 920 or
// 900, are the ones mirrored on the way out.
constexpr Waters kWaters{
    .swims = {{
        {.out = {{370, 394}, 11s, 50}, .back = {{920, 394}, 10s}},
        {.out = {{920, 420}, 10s}, .back = {{370, 420}, 13s, 50}, .isMirroredOut = true},
        {.out = {{370, 440}, 15s, 50}, .back = {{920, 440}, 12s}},
        {.out = {{900, 360}, 14s, 70}, .back = {{385, 360}, 14s}, .isMirroredOut = true},
    }}};

// The two rows marked isUniform lie on the table, which is itself placed by a Uniform, so they
// keep their place on it.
constexpr ItemRow kGarbage[] = {
    {{1070, 238}},
    // On the ends of the table.
    {.at = {280, 330}, .picture = "Garbage_16.png", .isUniform = true},
    {{936, 182}},
    {{614, 46}},
    {{91, 216}},
    {{974, 110}, "Garbage_17.png"},
    {.at = {990, 324}, .isUniform = true},
    {{546, 188}},
    {{374, 168}},
    {{826, 44}},
    {{43, 62}},
    {{690, 204}},
    {{760, 116}, "Garbage_18.png"},
    {{436, 44}},
    {{56, 162}},
};

constexpr ItemRow kSpots[] = {
    {.at = {101, 182}, .picture = "FloorDirt_1.png", .hint = Vec2{164, 47}},
    {.at = {232, 76}, .picture = "FloorDirt_1.png", .hint = Vec2{164, 47}},
    {.at = {426, 164}, .picture = "FloorDirt_1.png", .hint = Vec2{164, 47}},
    {.at = {698, 76}, .picture = "D_FloorDirt_4.png", .hint = Vec2{239, 78}},
    {.at = {900, 118}, .picture = "D_FloorDirt_5.png", .hint = Vec2{104, 59}},
};

constexpr ItemRow kPuddles[] = {
    {454, 82},
    {688, 154},
    {87, 120},
    {.at = {990, 54}, .hint = Vec2{186, 118}},
    {.at = {894, 162}, .hint = Vec2{186, 29}},
};

constexpr ItemRow kWebs[] = {{{99, 342}},  {{195, 562}}, {{332, 250}}, {{588, 268}},
                             {{880, 596}}, {{990, 402}}, {{962, 252}}};

}  // namespace

AquariumView::AquariumView(Game& game) : CleaningScene(game, kTraits, kHandZ) {
  furnish();
  // The bins' stage is added first because the garbage stage needs a reference to its bin, which
  // must stay valid as long as that stage uses it.
  const Dustbin& bin = addStage<BinsInStage>(StageBinsIn, kLeftBin).bin;
  addStage<GarbageStage>(StageGarbage, kGarbagePieces.of(kGarbage), bin);
  addStage<RubStage>(StageFloorDirt, kFloorDirt.of(kSpots), DirtBrush);
  addStage<RubStage>(StageFloorWater, kOutdoorWater.of(kPuddles), WaterBrush);
  addStage<SwipeStage>(StageWebs, kCobwebs.of(kWebs), WebRemover);
  // Cleans nothing: it turns touch on and leaves for the next level two seconds later.
  addStage<ScriptedStage>(kRoomDone, [this] {
    TouchEnable(true);
    after(2s, [this] { NextLevel(); });
  });
}

void AquariumView::furnish() {
  for (const Prop& prop : kBehindTheFish) add(prop);
  // The fish are added between the two groups of props, after the water and before the front
  // glass.
  AqueriumFishRun();
  for (const Prop& prop : kBeforeTheFish) add(prop);
}

// Given the same offset as the tank's parts, so the close-up's swimming places fall inside the
// tank here. The Shoal itself is a temporary, gone once the swims are started.
void AquariumView::AqueriumFishRun() { Shoal(*this, TankOffset).swimIn(kWaters); }

}  // namespace sparkle::aquarium
