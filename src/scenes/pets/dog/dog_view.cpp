/*
 * Sets up the dog's yard, whose cleaning opens the way into the dog house. The poo scoop comes
 * first and lends its dustbin to the garbage stage; floor dirt, puddles and the kennel wall
 * follow. Once the kennel is wiped, a scripted stage hides the small stains, celebrates and arms
 * the exit, which takes the first stain's sprite as its door. The level is recorded not here but
 * at the end of the inner view.
 */
#include "scenes/pets/dog/dog_view.h"

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/tap_stage.h"
#include "scenes/mechanics/cleaning/wall_stages.h"
#include "scenes/pets/dog/chores.h"
#include "scenes/pets/dog/poo_scoop.h"

namespace sparkle::dog {
namespace {

using namespace cleaning;

constexpr ItemRow kPiles[] = {
    PooPile(77, 302), PooPile(266, 344), PooPile(422, 66), PooPile(670, 176), PooPile(832, 65),
};

constexpr ItemRow litter(Stretched at, Vec2 hint) { return {.at = at, .hint = hint}; }
constexpr ItemRow kLitterRows[] = {
    litter({56, 210}, {66, 68}),   litter({139, 434}, {59, 58}),  litter({51, 374}, {56, 25}),
    litter({65, 90}, {68, 54}),    litter({346, 414}, {39, 39}),  litter({450, 398}, {47, 30}),
    litter({366, 292}, {68, 54}),  litter({368, 202}, {50, 60}),  litter({586, 196}, {66, 68}),
    litter({510, 268}, {68, 54}),  litter({698, 230}, {70, 43}),  litter({814, 252}, {68, 54}),
    litter({860, 206}, {75, 34}),  litter({788, 146}, {75, 43}),  litter({1050, 80}, {75, 54}),
    litter({1080, 418}, {66, 68}), litter({1060, 188}, {70, 40}), litter({1054, 344}, {70, 43}),
    litter({928, 132}, {47, 30}),
};
// Scale and z are taken from kGarbagePieces, so the litter follows any change made there. Each of
// its rows carries its own hint.
constexpr Family kLitter{.stem = "D_Garbage_",
                         .scale = kGarbagePieces.scale,
                         .z = kGarbagePieces.z,
                         .rows = kLitterRows};

constexpr ItemRow kSpots[] = {{201, 342}, {346, 120}, {476, 218}, {674, 98}, {952, 66}};
constexpr ItemRow kPuddleRows[] = {{199, 246}, {384, 346}, {474, 154}, {772, 170}, {1030, 128}};
constexpr Family kPuddles = [] {
  Family puddles = kOutdoorWater.of(kPuddleRows);
  puddles.burst = kPinkStars;
  return puddles;
}();

// The first covers the whole kennel, and serves as its door once it is gone. The other two stay.
constexpr ItemRow kStainRows[] = {
    {.at = {676, 456}, .drop = Stretched{580, 518}},
    {744, 544},
    {796, 374},
};
// Three entries beside the three stain rows, so the two tables have to grow together. The first is
// by far the tallest, for the stain that covers the whole kennel.
constexpr Vec2 kStainHints[] = {{154, 410}, {150, 138}, {150, 138}};
constexpr Family kStains{.stem = "D_WallDirt_",
                         .scale = PerAxis{0.6f},
                         .z = kWallStains.z,
                         .hints = kStainHints,
                         .hintSizes = kLargeHints,
                         .rows = kStainRows};

constexpr Stretched kKennelStars[] = {{660, 476}};
// parksStain is set for the wall indoors but not here, where the first stain's sprite is needed
// again as the door.
constexpr WholeWall kKennel{.strokeFrom = {780, 550},
                            .strokeTo = {570, 560},
                            .strokeOut = 0.5s,
                            .strokeBack = 0.5s,
                            .bursts = kKennelStars};

constexpr Exit kDoor{
    .hand = {.at = {666, 588}}, .leadsTo = SceneId::kDogInnerView, .stageLeaving = 10};

}  // namespace

DogView::DogView(Game& game) : CleaningScene(game, {.id = SceneId::kDogView}, kHandZ) {
  add(backdrop("DigViewBG.png"));

  const Dustbin& bin = addPooScoop(*this, kPiles);
  addStage<GarbageStage>(StageGarbage, kLitter, bin);
  addStage<RubStage>(StageFloorDirt, kOutdoorDirt.of(kSpots), DirtBrush);
  addStage<RubStage>(StageFloorWater, kPuddles, WaterBrush);

  const Wall wall(*this, kStains);
  addStage<SprayStage>(StageSpray, wall, SprayBottle);
  addStage<WholeWallStage>(StageTowel, wall, kWallScrubber, kKennel);
  addStage<ScriptedStage>(kWallDone, [this, wall] {
    advance();
    // This starts at the second stain and so leaves alone the first, which the exit below uses.
    hideSmallStains(wall);
    LevelComplete();
    // The wall is not cleared away as it is indoors. After 2.25 s the stage that advance() has
    // moved on to is armed.
    run(delay(kPauseAfterWall), armStage());
  });
  addStage<ExitStage>(kDoor, wall.stains[0].sprite);
}

}  // namespace sparkle::dog
