/*
 * Empties and refills the tank with one pipe, in four taps that pick() tells apart by SceneStage.
 * A tap to open swaps in the open pipe and scales the water for six seconds; a tap to close sends
 * the pipe back up. Both go through leaveStep(), which names the next step and turns touches off
 * before the animations start, so that presentStep() at their end finds the right step.
 */
#include "scenes/pets/aquarium/tank_drain_refill.h"

namespace sparkle::aquarium {
namespace {

constexpr Prop kClosedPipe = piece("WaterPipe1.png", {1034, 1390}, 9, 0.75f);
constexpr Uniform kAtTheTank{1034, 390};
constexpr Uniform kPipeTap{1068, 305};
// The height goes to zero, while the width only narrows. kFull is the scale at which the water was
// first added, so a refill brings back its old size.
constexpr Sizing kDrained{0.7f, 0};
constexpr Sizing kFull = 0.85f;

constexpr std::string_view kBubbles = "particle_Bubble.plist";
constexpr Uniform kLeftVent{366, 255};
constexpr Uniform kRightVent{784, 255};

constexpr int kBubblesZ = 4;
constexpr Uniform kPipeGone{362, 1460};

constexpr std::string_view kOpenPipe = "WaterPipe2.png";
constexpr std::string_view kFreshWater = "A_Water.png";

}  // namespace

TankDrainRefill::TankDrainRefill(TankScene& scene)
    : scene_(scene),
      pipe_(scene.add(kClosedPipe)),
      leftBubbles_(scene.addEmitter(kBubbles, kLeftVent, 1, kBubblesZ)),
      rightBubbles_(scene.addEmitter(kBubbles, kRightVent, 1, kBubblesZ)) {
  scene_.preload(kOpenPipe);
  scene_.preload(kFreshWater);
}

void TankDrainRefill::bringPipe() {
  scene_.HintHand.sprite.setFlipY(false);
  scene_.HintHand.pulseAt(kPipeTap);
  scene_.HintHand.showAfter(1s);
  pipe_.run(moveTo(1s, scene_.at(kAtTheTank)), scene_.touches(true));
}

void TankDrainRefill::askToClose() {
  scene_.HintHand.pulseAt(kPipeTap);
  scene_.HintHand.showAfter(0.5s, scene_.touches(true));
}

// The taps are taken on the hand. To open the pipe, it need not be showing yet.
void TankDrainRefill::pick() {
  const Sprite& hand = scene_.HintHand.sprite;
  const bool isOpen = scene_.SceneStage == kStopDraining || scene_.SceneStage == kStopFilling;
  // Visibility is tested before taps(), which clicks on a hit, so a press on the hidden hand makes
  // no sound.
  if ((isOpen && !hand.isVisible()) || !scene_.taps(hand)) return;
  switch (scene_.SceneStage) {
    case kDrain: drain(); break;
    case kStopDraining: close(kThrowGarbage, 1s); break;
    case kRefill: refill(); break;
    case kStopFilling: close(kNetFromBowl, 2s); break;
  }
}

void TankDrainRefill::drain() {
  scene_.putAside(leftBubbles_);
  scene_.putAside(rightBubbles_);
  open(kStopDraining, kDrained);
}

void TankDrainRefill::refill() {
  scene_.put(leftBubbles_, kLeftVent);
  scene_.put(rightBubbles_, kRightVent);
  // The water has no height left after draining, so the change of picture is not seen.
  scene_.water.setPicture(kFreshWater);
  open(kStopFilling, kFull);
}

void TankDrainRefill::open(Step next, Sizing waterScale) {
  leaveStep(next);
  pipe_.setPicture(kOpenPipe);
  scene_.CallSound(kGush);
  scene_.run(delay(2s), scene_.sound(kGush), delay(2s), scene_.sound(kGush));
  scene_.water.run(scaleTo(6s, scene_.scaled(waterScale)), scene_.presentStep());
}

void TankDrainRefill::close(Step next, Seconds pause) {
  leaveStep(next);
  pipe_.setPicture(kClosedPipe.picture);
  // The pipe is back up after 1.5 s. The garbage step starts after 1 s, while the pipe is still
  // moving, and the net step after 2 s.
  pipe_.run(delay(0.5s), moveTo(1s, scene_.at(kClosedPipe.at)));
  scene_.run(delay(pause), scene_.presentStep());
}

void TankDrainRefill::leaveStep(Step next) {
  scene_.SceneStage = next;
  scene_.TouchEnable(false);
  scene_.HintHand.dismiss();
}

void TankDrainRefill::clearAway() { pipe_.run(moveTo(1s, scene_.at(kPipeGone))); }

}  // namespace sparkle::aquarium
