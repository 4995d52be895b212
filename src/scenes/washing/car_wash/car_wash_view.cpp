/*
 * Plays the car wash as one run of stages: the bay's floor is cleared with the same stages as a
 * room's, then the car is soaped, rinsed and dried. Scripted stages between the tools hand over to
 * the next one, and cheer first after the soap and the rinse. The three car stages share car_, so
 * each works on the foam and mud that the one before has left.
 */
#include "scenes/washing/car_wash/car_wash_view.h"

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/rub_stage.h"

namespace sparkle::car_wash {
namespace {

using namespace cleaning;

constexpr SceneTraits kTraits{
    .id = SceneId::kCarWashView, .level = 17, .ending = Ending::kCelebrate};
constexpr int kHandZ = 10;

// The stages between the tools.
enum { kFloorDone = 6, kSoaped = 8, kRinsed = 10, kDried = 12, kAwaitingBalloons = 13 };

constexpr Prop kBay[] = {
    backdrop("CarWashBG.png"),
    {.picture = "CarWashFront.png", .at = Stretched{568, 398}, .scale = PerAxis{1}},
    {.picture = "BigCar.png", .at = Stretched{566, 394}, .scale = 0.6f},
};

constexpr ItemRow kGarbage[] = {
    {1096, 382}, {730, 238}, {45, 400},  {404, 48},  {157, 372}, {928, 216}, {976, 314},
    {660, 182},  {470, 142}, {716, 54},  {53, 76},   {39, 290},  {932, 124}, {900, 372},
    {626, 558},  {978, 384}, {1060, 62}, {177, 274}, {454, 256},
};

// The first spot lies clear of the left edge, and so does the brush that scrubs it.
constexpr ItemRow kSpots[] = {{150, 102}, {350, 78}, {460, 210}, {768, 152}, {966, 76}};
constexpr ItemRow kPuddles[] = {{548, 76}, {230, 220}, {610, 234}, {806, 70}, {1030, 128}};

}  // namespace

// The base is complete before car_ is built, so the car can already add to this screen. Its mud
// goes in before the bay's pictures and relies on its z to lie over them.
CarWashView::CarWashView(Game& game) : CleaningScene(game, kTraits, kHandZ), car_(*this) {
  for (const Prop& prop : kBay) add(prop);
  addFloorStages();
  addCarStages();
}

void CarWashView::addFloorStages() {
  const Dustbin& bin = addStage<BinsInStage>(StageBinsIn, kLeftBin).bin;
  addStage<GarbageStage>(StageGarbage, kGarbagePieces.of(kGarbage), bin);
  addStage<RubStage>(StageFloorDirt, kOutdoorDirt.of(kSpots), DirtBrush);
  addStage<RubStage>(StageFloorWater, kOutdoorWater.of(kPuddles), WaterBrush);
  addStage<ScriptedStage>(kFloorDone, [this] { handOver(); });
}

// The codes interleave: kFloorDone is 6, soap 7, kSoaped 8, rinse 9, kRinsed 10, dry 11 and kDried
// 12. A new stage has to fit into that run.
void CarWashView::addCarStages() {
  const auto cheerAndHandOver = [this] {
    LevelComplete();
    handOver();
  };
  addStage<SoapStage>(car_);
  addStage<ScriptedStage>(kSoaped, cheerAndHandOver);
  addStage<RinseStage>(car_);
  addStage<ScriptedStage>(kRinsed, cheerAndHandOver);
  addStage<DryStage>(car_);
  addStage<ScriptedStage>(kDried, [this] {
    // No stage is added here under 13, the code that holds during the second before the balloons.
    SceneStage = kAwaitingBalloons;
    after(1s, [this] { CallBaloon(); });
  });
}

}  // namespace sparkle::car_wash
