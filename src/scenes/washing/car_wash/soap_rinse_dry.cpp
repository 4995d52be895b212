/*
 * Washes the car by passing the state of the foam patches from stage to stage, with the opacity as
 * the mark. The soap lathers them until all are settled, the hose turns settled ones into drops at
 * opacity 255, and the towel lowers that opacity step by step. Hose and towel also rub CarDirt
 * against the scene's meter. The rinse therefore restores CarDirt when it ends, because the towel
 * needs it as a fresh target.
 */
#include "scenes/washing/car_wash/soap_rinse_dry.h"

#include <utility>

#include "scenes/mechanics/rub.h"
#include "scenes/mechanics/success_burst.h"
#include "scenes/washing/car_wash/hose_line.h"

namespace sparkle::car_wash {
namespace {

using cleaning::CleaningScene, cleaning::ToolRow;

constexpr Prop kDirt{
    .picture = "Car_Dirt.png", .at = Stretched{598, 396}, .scale = 0.6f, .z = 7, .opacity = 254};
constexpr int kBehindTheBay = -100;
constexpr Stretched kCarStars{576, 404};
constexpr int kSweepHandZ = 20;
constexpr Stretched kSweepFrom{780, 500};
constexpr Stretched kSweepTo{325, 500};

constexpr Prop FoamPatch{.picture = "Soap_Foam.png", .z = 8};
constexpr Stretched kFoamPlaces[] = {
    {248, 308}, {312, 272}, {388, 268}, {462, 296}, {234, 366}, {292, 418}, {320, 348}, {388, 322},
    {358, 444}, {382, 392}, {432, 464}, {466, 390}, {466, 348}, {500, 498}, {518, 436}, {550, 366},
    {550, 304}, {630, 312}, {626, 382}, {600, 444}, {580, 510}, {658, 516}, {686, 442}, {710, 364},
    {710, 296}, {734, 496}, {762, 428}, {814, 466}, {850, 396}, {794, 378}, {898, 340}, {886, 276},
    {940, 296}, {818, 252}, {768, 276}, {778, 330}, {842, 318}, {636, 474}, {568, 412}, {678, 336},
    {422, 424}, {674, 398}, {600, 344},
};
// The state of a patch that has become drops.
constexpr int kRinsed = 255;

// Held flat on the car, with suds under it.
constexpr ToolRow pad(std::string_view picture, float probeScale) {
  return {.picture = picture,
          .scale = 0.8f,
          .parked = {1940, 145},
          .working = {1040, 145},
          .hand = {1050, 300},
          .tip = {.probeScale = probeScale, .suds = Vec2{}}};
}

constexpr ToolRow kSoap = pad("SoapTool.png", 0.7f);
constexpr ToolRow kTowel = pad("Towel.png", 1);
// The tip's offset puts the probe 200 to the left of the tool and 40 above it, so the water works
// away from the gun itself.
constexpr ToolRow kHose{
    .picture = "Water_Pipe.png",
    .scale = 0.7f,
    .anchor = {0.22f, 0.92f},
    .parked = {1980, 100},
    .working = {1080, 100},
    .hand = {1050, 300},
    .tip = {.offset = {-200, 40}, .probeScale = 0.7f},
};
constexpr Vec2 kNozzle{8, 1604};
constexpr int kSprayZ = 100;
// Under the gun, and over the car.
constexpr int kHoseLineZ = 10;
constexpr HoseLine::Ends kHoseEnds{.reel = {1080, 383}, .grip = {122, 1440}};

}  // namespace

// The sweep is set going once and then hidden, so that the stages need only show the hand when a
// tool is taken and hide it when it is put down.
Car::Car(Screen& screen)
    : CarDirt(screen.add(kDirt)),
      foam(screen, FoamPatch, kFoamPlaces),
      SweepHand(screen, kSweepHandZ) {
  SweepHand.sweep(kSweepFrom, kSweepTo, 0.5s, 0.5s);
  SweepHand.hide();
}

// ---- Soap ----

SoapStage::SoapStage(CleaningScene& scene, Car& car) : CarStage(scene, StageSoap, kSoap, car) {}

// Null once all patches have settled; the mud plays no part in when soaping ends.
const Node* SoapStage::nextTarget() const { return car_.foam.firstOtherThan(FoamField::kSettled); }

void SoapStage::work(const Node& probe) {
  car_.foam.lather(probe);
  scrub(probe.meets(car_.CarDirt));
}

// ---- Rubbing the dirt ----

void CarRubStage::taken() {
  CarStage::taken();
  scene_.meter.ShowProgressBar();
}

// Mud that has faded to 0 is parked instead of rubbed further. The flag lets the stars burst once,
// however often RubProgress reports true, and it belongs to the stage object, so the towel starts
// with its own unset one.
void CarRubStage::rubDirt() {
  if (car_.CarDirt.opacity() == 0) {
    scene_.park(car_.CarDirt);
  } else if (RubProgress(car_.CarDirt, scene_.meter) && !isDirtGone_) {
    ParticalCleanStars();
  }
}

void CarRubStage::ParticalCleanStars() {
  isDirtGone_ = true;
  car_.SweepHand.hide();
  scene_.run(SuccessBurst(scene_, scene_.at(kCarStars), kPinkStars));
}

// ---- Rinse ----

RinseStage::RinseStage(CleaningScene& scene, Car& car)
    : CarRubStage(scene, StageRinse, kHose, car), hiss_(scene, kGush) {
  scene.addChild<HoseLine>(kHoseLineZ, scene, tool(), kHoseEnds);
}

const Node* RinseStage::nextTarget() const { return car_.foam.firstOtherThan(kRinsed); }

void RinseStage::taken() {
  CarRubStage::taken();
  RinseSpray = &scene_.addEmitterTo(tool(), "waterParticle.plist", kNozzle, 1, kSprayZ);
}

void RinseStage::work(const Node& probe) {
  // Asking for settled patches skips those that are drops already. The new opacity is what
  // nextTarget looks at, so it must change together with the picture.
  if (Sprite* patch = car_.foam.under(probe, FoamField::kSettled)) {
    patch->setPicture("Water_Drop.png");
    patch->setOpacity(kRinsed);
  }
  hiss_.start();
  if (probe.meets(car_.CarDirt)) rubDirt();
}

void RinseStage::putDown() {
  CarRubStage::putDown();
  hiss_.stop();
  // Needs a preceding taken(), which makes the emitter. The exchange clears the member, so no
  // pointer to the removed spray stays behind.
  std::exchange(RinseSpray, nullptr)->removeFromParent();
  // While foam is left the rinse is not over, and the mud keeps the wear it has.
  if (nextTarget()) return;
  // The meter hides itself only when it is full, which a rinse seldom gets to.
  scene_.meter.setVisible(false);
  // Rubbing may have faded the mud to 0 and parked it, so opacity and position are both restored.
  // At z -100 it is hidden by the bay, yet the towel's probe can still meet it.
  car_.CarDirt.setOpacity(kOpaque);
  car_.CarDirt.setZ(kBehindTheBay);
  car_.CarDirt.setPosition(scene_.at(kDirt.at));
}

// ---- Dry ----

DryStage::DryStage(CleaningScene& scene, Car& car) : CarRubStage(scene, StageDry, kTowel, car) {}

void DryStage::work(const Node& probe) {
  if (!probe.meets(car_.CarDirt)) return scrub(false);
  rubDirt();
  for (Sprite* drops : car_.foam.patches()) {
    // The patches all start at 255 and fall together, one step for each hit, so the first one at 0
    // means that all are. Returning here keeps the opacity from going below 0. The end of the
    // stage hangs on isDirtGone and not on the drops.
    if (drops->opacity() == 0) return;
    drops->setOpacity(drops->opacity() - 1);
  }
  scrub(true);
}

}  // namespace sparkle::car_wash
