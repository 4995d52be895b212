/*
 * Puts the whole scene together in the constructor, which adds the stages in the order in which
 * they are played: netting, garbage, floor dirt, puddles, spraying and wiping the wall, and
 * finally the repairs. The tables above it give the places and pictures. Some stages share
 * objects: the bin of the first serves both the net and the garbage, one wall is sprayed and
 * wiped, and the wiping stage's hint hand is passed on to the repairs. Short scripted stages join
 * the parts.
 */
#include "scenes/washing/pool/swimming_view.h"

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/wall_stages.h"
#include "scenes/washing/pool/net_scoop.h"
#include "scenes/washing/pool/repairs.h"

namespace sparkle::pool {
namespace {

using namespace cleaning;

constexpr SceneTraits kTraits{
    .id = SceneId::kSwimmingView, .level = 2, .ending = Ending::kCelebrate};
constexpr int kHandZ = 10;

// The steps that run a script instead of a tool. The repairs open at kTapCrack, 9, right after
// kWallWiped.
enum Step { kNetGone = 1, kWallWiped = 8 };

constexpr ItemRow kFloatingPieces[] = {
    {.at = {308, 328}, .hint = Vec2{66, 27}}, {.at = {468, 354}, .hint = Vec2{52, 28}},
    {.at = {352, 234}, .hint = Vec2{50, 34}}, {.at = {458, 178}, .hint = Vec2{55, 36}},
    {.at = {518, 266}, .hint = Vec2{71, 42}}, {.at = {644, 330}, .hint = Vec2{52, 34}},
    {.at = {656, 206}, .hint = Vec2{50, 24}}, {.at = {810, 338}, .hint = Vec2{53, 46}},
    {.at = {788, 230}, .hint = Vec2{62, 32}}, {.at = {910, 182}, .hint = Vec2{45, 31}}};
constexpr Family kFloating{.stem = "S_Garbage_",
                           .z = 12,
                           .hintSizes = {.first = 1.7f, .second = 1.5f},
                           .rows = kFloatingPieces};

constexpr ItemRow kGarbage[] = {
    {{1094, 296}, "Garbage_1.png"}, {{240, 458}, "Garbage_3.png"},  {{632, 56}, "Garbage_4.png"},
    {{45, 404}, "Garbage_5.png"},   {{1056, 446}, "Garbage_7.png"}, {{530, 118}, "Garbage_8.png"},
    {{340, 448}, "Garbage_9.png"},  {{918, 98}, "Garbage_10.png"},  {{59, 70}, "Garbage_11.png"},
    {{608, 448}, "Garbage_12.png"}, {{125, 262}, "Garbage_15.png"}, {{438, 416}, "Garbage_16.png"},
    {{1048, 74}, "Garbage_17.png"}, {{388, 132}, "Garbage_18.png"}};

// The first spot reaches over the coping rather than off the left edge.
constexpr ItemRow kDirtSpots[] = {
    {128, 252},
    {248, 58},
    {.at = {526, 440}, .picture = "D_FloorDirt_5.png", .hint = Vec2{104, 59}},
    {776, 64},
    {1004, 368},
};

constexpr ItemRow kPuddles[] = {{113, 348}, {418, 66}, {864, 442}, {964, 58}, {1016, 318}};

// Used twice, for the stains and for the bursts in kWipe, so that the two stay together.
constexpr Stretched kStainPoints[] = {{570, 560}, {280, 560}, {920, 560}};
constexpr ItemRow kStains[] = {
    {.at = kStainPoints[0], .picture = "S_WallDirt.png", .hint = Vec2{568, 89}},
    {.at = kStainPoints[1], .hint = Vec2{150, 138}},
    {.at = kStainPoints[2], .hint = Vec2{150, 138}},
};
constexpr Family kWallDirt{.stem = "D_WallDirt_",
                           .scale = PerAxis{1},
                           .z = 7,
                           .hintSizes = {.resting = 1, .first = 1.1f, .second = 1},
                           .rows = kStains};
// The hint stroke runs 800 to the left along the wall and back, one second each way.
constexpr WholeWall kWipe{.strokeFrom = {1000, 590},
                          .strokeTo = {200, 590},
                          .strokeOut = 1s,
                          .strokeBack = 1s,
                          .bursts = kStainPoints};

// A copy of the common towel with another way out; the lambda lets one field be changed while the
// result stays a constant.
constexpr ToolRow kWallTowel = [] {
  ToolRow towel = Towel;
  towel.leavesTo = Stretched{1940, 145};
  return towel;
}();
// The towel's way out, and a pause for the celebration.
constexpr Seconds kUntilRepairs = 0.75s + 1.5s;

}  // namespace

SwimmingView::SwimmingView(Game& game) : CleaningScene(game, kTraits, kHandZ) {
  add(backdrop("SwimmingBG.png"));

  // The bin belongs to this stage, so it has to be added before the two stages that take the bin.
  const Dustbin& bin = addStage<BinsInStage>(StageScoopBinIn, kLeftBin).bin;
  addStage<NetScoop>(kFloating, bin);
  addStage<ScriptedStage>(kNetGone, [this] { handOver(); });
  addStage<GarbageStage>(StageGarbage, kGarbagePieces.of(kGarbage), bin);
  addStage<RubStage>(StageFloorDirt, kOutdoorDirt.of(kDirtSpots), DirtBrush);
  addStage<RubStage>(StageFloorWater, kOutdoorWater.of(kPuddles), WaterBrush);

  const Wall wall(*this, kWallDirt);
  addStage<SprayStage>(StageSpray, wall, SprayBottle);
  // Repairs needs this hand for scrubbing the pool, which is why the towel's stage must be added
  // first.
  HintHand& SweepHand =
      addStage<WholeWallStage>(StageTowel, wall, kWallTowel, kWipe).StrokeHintHand;
  // The wall is captured by value, in the inner call too, because the local one is gone when the
  // constructor returns. The step moves on at once, but the stains are cleared and the next stage
  // armed only after 2.25 s.
  addStage<ScriptedStage>(kWallWiped, [this, wall] {
    advance();
    LevelComplete();
    run(delay(kUntilRepairs), call([wall] { wall.clearAway(); }), armStage());
  });

  addStage<Repairs>(SweepHand);
}

}  // namespace sparkle::pool
