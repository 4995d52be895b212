/*
 * Sets up the dog house as a run of stages, most of them given a table of pieces and a tool. Poo,
 * garbage, floor and webs are followed by the wall, then by the three decorating pages, and a last
 * scripted stage records the level. The stage numbers have to join up: the wall is done at 8, the
 * pages take 9 to 11, and the last script waits at 12.
 */
#include "scenes/pets/dog/dog_inner_view.h"

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/swipe_stage.h"
#include "scenes/mechanics/cleaning/wall_stages.h"
#include "scenes/pets/dog/chores.h"
#include "scenes/pets/dog/decor_pages.h"
#include "scenes/pets/dog/poo_scoop.h"

namespace sparkle::dog {
namespace {

using namespace cleaning;

constexpr SceneTraits kTraits{
    .id = SceneId::kDogInnerView, .level = 18, .ending = Ending::kLeaveAtOnce};
constexpr int kDecorated = 12;

constexpr ItemRow kPiles[] = {
    PooPile(57, 70), PooPile(382, 124), PooPile(592, 102), PooPile(744, 146), PooPile(864, 65),
};

constexpr ItemRow kGarbage[] = {
    {586, 54}, {832, 170}, {87, 148}, {378, 50}, {498, 152}, {1016, 74},
};

// A spot that names its own picture brings its own hint too, and so do the puddles below.
constexpr ItemRow kSpots[] = {
    {137, 74},
    {.at = {272, 138}, .picture = "FloorDirt_1.png", .hint = Vec2{164, 47}},
    {.at = {498, 60}, .picture = "FloorDirt_2.png", .hint = Vec2{148, 47}},
    {734, 140},
    {.at = {952, 64}, .picture = "FloorDirt_1.png", .hint = Vec2{164, 47}},
};

constexpr ItemRow kPuddles[] = {
    {.at = {159, 134}, .picture = "InnerDirt_3.png", .hint = Vec2{133, 44}}, {312, 78},
    {.at = {584, 158}, .picture = "InnerDirt_1.png", .hint = Vec2{114, 34}}, {724, 62},
    {.at = {934, 142}, .picture = "InnerDirt_2.png", .hint = Vec2{109, 29}},
};

constexpr ItemRow kWebs[] = {
    {50, 350}, {145, 594}, {344, 256}, {384, 516}, {714, 542}, {920, 586}, {962, 252},
};

// The first covers the whole wall.
constexpr ItemRow kStainRows[] = {
    {.at = {564, 386}, .picture = "Wall_Dirt.png", .drop = Stretched{1040, 460}},
    {87, 470},
    {272, 356},
    {.at = {826, 358}, .drop = Stretched{826, 356}},
};
constexpr Family kStains{.stem = "D_WallDirt_",
                         .scale = PerAxis{1},
                         .z = kWallStains.z,
                         .hintSizes = {.resting = 1, .first = 1.1f, .second = 1},
                         .hintsAtDrops = true,
                         .rows = kStainRows};

constexpr Stretched kWallStars[] = {{232, 400}, {940, 400}};
// The stroke runs level from 175 to 980 in one second, and comes back in half that time.
constexpr WholeWall kWall{.strokeFrom = {175, 380},
                          .strokeTo = {980, 380},
                          .strokeOut = 1s,
                          .strokeBack = 0.5s,
                          .bursts = kWallStars,
                          .parksStain = true};

}  // namespace

DogInnerView::DogInnerView(Game& game) : CleaningScene(game, kTraits, kHandZ) {
  add(backdrop("DogInnerViewBG.png"));

  // This comes first because the garbage stage needs the dustbin it returns.
  const Dustbin& bin = addPooScoop(*this, kPiles);
  addStage<GarbageStage>(StageGarbage, kGarbagePieces.of(kGarbage), bin);
  addStage<RubStage>(StageFloorDirt, kOutdoorDirt.of(kSpots), DirtBrush);
  addStage<RubStage>(StageFloorWater, kOutdoorWater.of(kPuddles), WaterBrush);
  addStage<SwipeStage>(StageWebs, kCobwebs.of(kWebs), WebRemover);

  const Wall wall(*this, kStains);
  addStage<SprayStage>(StageSpray, wall, SprayBottle);
  addStage<WholeWallStage>(StageTowel, wall, kWallScrubber, kWall);
  // The wall is captured by value, since the local one ends with the constructor and the stage is
  // played later.
  addStage<ScriptedStage>(kWallDone, [this, wall] {
    // Moves on to 9 first, so that presentStage() brings in the first decorating page 2.25 s
    // later.
    advance();
    hideSmallStains(wall);
    LevelComplete();
    run(delay(kPauseAfterWall), call([wall] { wall.clearAway(); }), presentStage());
  });

  addDecorPages(*this);
  addStage<ScriptedStage>(kDecorated, [this] {
    // Reached once the third page has advanced from 11 to 12 and its celebration has had its two
    // seconds.
    recordLevel();
    after(0s, [this] { CallBaloon(); });
  });
}

}  // namespace sparkle::dog
