/*
 * Plays the toy car's cleaning: a tap opens the close-up, the spray wets the marked spots, the
 * towel rubs the dirt away, and the room gets the clean picture. The drops link the two jobs,
 * since they are the spray's spots first and then fade under the towel together with the dirt.
 * Both jobs end through a callback from thenCelebrate, which moves on to the next step.
 */
#include "scenes/puzzles/toy_room/car.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/puzzles/toy_room/steps.h"
#include "scenes/puzzles/toy_room/work_table.h"

namespace sparkle::repair::toy_room {
namespace {

constexpr Prop kRoomCar = onBackground("Car_1.png", {248, 364});
constexpr Hint kAtRoomCar = pointDown(Stretched{252, 458});

// The car and its dirt are both placed here, so the dirt lies exactly over the car.
constexpr Uniform kCar{404, 286};
constexpr Prop kBigCar = onTable("R_Car.png", kCar, 31);
// One drop and one marker are made for each point, and the list made from them is what sprayMud
// hands over, so adding a point adds a spot to spray.
constexpr Uniform kDrops[] = {{384, 408}, {165, 312}, {314, 330}, {494, 320},
                              {644, 298}, {234, 198}, {404, 232}, {572, 196}};
constexpr int kDropZ = 33;
constexpr ChildProp ItemHint{
    .picture = kRingPicture, .at = {42, 41}, .scale = 1.5f, .z = 1, .visible = false};
constexpr Pulse kMarkerPulse{.first = 1.6f, .second = 1.8f, .each = 0.25s};

constexpr int kToolZ = 41;
constexpr float kProbeScale = 0.25f;
constexpr Place kSpraySlot = Uniform{1000, 420};
constexpr Vec2 kSprayParking{840, -20};
constexpr Grip kSprayGrip{.tip = Tip{.offset = {45, 85}, .scale = kProbeScale}};
constexpr ToolSpec kTowel{
    .panel = {.picture = "Towel.png", .at = Uniform{1000, 210}, .scale = 0.6f, .z = kToolZ},
    .parking = {840, -10},
    .grip = {.tip = Tip{.scale = kProbeScale, .hasSuds = true}}};

constexpr Hint kWiping = sweep(Stretched{170, 418}, 620);
constexpr Stretched kWipedSparkle{398, 308};

constexpr std::string_view kCleanRoomCar = "Car_2.png";

}  // namespace

Car::Car(RepairFrame& frame)
    : RepairTask(frame),
      roomCar_(scene_.add(kRoomCar)),
      view_(scene_, "CarBG.png", {kWorkTable, kBigCar}),
      dirt_(view_.add(onTable("R_Car_Dirt.png", kCar))),
      panel_(scene_, kToolPanel),
      spray_(frame, kSpraySlot, kToolZ, kSprayGrip, kSprayParking),
      towel_(frame, kTowel) {
  scene_.preload(kCleanRoomCar);
  // A drop starts fully transparent and its marker starts invisible. The marker is a child of the
  // drop, so its place is counted from the drop and not from the table.
  for (const Uniform at : kDrops) {
    Sprite& drop = view_.add(onTable("WaterDrop.png", at, kDropZ));
    drop.setOpacity(0);
    drops_.push_back({.sprite = &drop, .marker = &scene_.addTo(drop, ItemHint)});
  }
}

void Car::ToolTrue(int step) {
  switch (step) {
    case kTapCar: return awaitTap();
    case kSprayCar: return TeleView();
    case kWipeCar: return wipe();
    case kCarClean: return sendToolsAway();
  }
}

void Car::awaitTap() {
  frame_.HandMoveCall(kAtRoomCar);
  frame_.onTap(roomCar_, [this] { frame_.advance(kSprayCar); });
}

void Car::TeleView() {
  view_.open();
  frame_.clicks(3);
  // The spray is armed half a second after the time given for the panel and both tools to slide
  // in.
  scene_.after(slideInOneByOne({panel_, spray_, towel_}, 0s) + 0.5s, [this] { sprayMud(); });
}

void Car::sprayMud() {
  // The names bind by position, so they must follow the order of Pulse's fields. The call to pulse
  // takes the period first: 0.25 s, then 1.6 and 1.8.
  const auto& [first, second, each] = kMarkerPulse;
  for (const Spot& drop : drops_) drop.marker->run(pulse(each, first, second));
  spray_.ArmingStep();
  spray(spray_, {.code = kSprayCar, .spots = drops_, .done = thenCelebrate(kWipeCar)});
}

void Car::wipe() {
  towel_.ArmingStep();
  // The drops are passed as fadeDown so that the water goes with the dirt; otherwise they would
  // stay on the cleaned car.
  rub(towel_, {.code = kWipeCar,
               .surface = &dirt_,
               .fadeDown = spritesOf(drops_),
               .hint = kWiping,
               .sparkles = {kWipedSparkle},
               .done = thenCelebrate(kCarClean)});
}

// Builds the callback and does nothing yet. nextStep is captured by value because the callback
// runs after this call has returned. LevelComplete comes first and the step a second later:
// spraying leads to kWipeCar, wiping to kCarClean.
Callback Car::thenCelebrate(int nextStep) {
  return [this, nextStep] {
    scene_.LevelComplete();
    frame_.advance(nextStep, 1s);
  };
}

void Car::sendToolsAway() {
  panel_.moveOut(0.5s);
  spray_.moveOutTo(kSpraySlot + kOffToTheRight, 0.5s);
  // The three exits are given the same 0.5 s, so waiting for the towel covers the panel and the
  // spray too.
  scene_.after(towel_.moveOutTo(kTowel.panel.at + kOffToTheRight, 0.5s), [this] { close(); });
}

// No further step is asked for here; the car's own chain ends with CallBaloon a second after the
// view closes.
void Car::close() {
  view_.close();
  roomCar_.setPicture(kCleanRoomCar);
  scene_.after(1s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::toy_room
