/*
 * Lets the child drag the litter into the dustbin, and then goes on to the spray step. pick()
 * takes hold, and move() carries litter and probe with the finger until the probe meets the
 * invisible mouth; the throw follows at once, without waiting for the finger to lift. A lift
 * before that undoes what pick() changed. Two hands take turns: the shared one points at the
 * litter, the other at the bin.
 */
#include "scenes/pets/aquarium/tank_garbage.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/hint_hand.h"

namespace sparkle::aquarium {
namespace {

constexpr Prop kGarbage = piece("A_Garbage.png", {568, 276}, 3);
constexpr Uniform kBinWaiting{1932, 138};
constexpr Uniform kBinReady{1032, 138};
constexpr Uniform kOverTheBin{1030, 364};
constexpr Uniform kHandBobsTo{1030, 344};
constexpr Uniform kInTheBin{1030, 215};
constexpr int kHeldZ = 50;

constexpr Prop kBinBack = piece("DustbinDown.png", kBinWaiting, 1, 1.25f);
constexpr Prop kBinFront = piece("DustbinUp.png", kBinWaiting, 3, 1.25f);
constexpr Prop kBinMouth = withOpacity(0, piece("Dummy.png", {1932, 250}, 5, {0.6f, 1.2f}));
constexpr Uniform kMouthReady{1032, 200};
constexpr Prop kBinHand = hidden(piece(kHandPicture, kOverTheBin, 15));
constexpr Uniform kHandOnGarbage{616, 352};
constexpr float kPickedScale = 0.87f;
constexpr float kHeldScale = 0.8f;

}  // namespace

TankGarbage::TankGarbage(TankScene& scene)
    : scene_(scene),
      garbage_(scene.add(kGarbage)),
      binBack_(scene.add(kBinBack)),
      binFront_(scene.add(kBinFront)),
      BinMouth(scene.add(kBinMouth)),
      BinHintHand(scene.add(kBinHand)) {
  // The shuttle is started only here. Hiding this hand leaves it running, so pick() need only show
  // it.
  BinHintHand.run(shuttle(scene.at(kOverTheBin), scene.at(kHandBobsTo), 0.5s));
}

void TankGarbage::present() {
  scene_.HintHand.sprite.setFlipY(true);
  scene_.HintHand.pulseAt(kHandOnGarbage);
  scene_.HintHand.showAfter(0.5s, scene_.touches(true));
  slideBin(kBinWaiting, moveTo(1s, scene_.at(kBinReady)));
  scene_.put(BinMouth, kMouthReady);
}

void TankGarbage::pick() {
  if (!scene_.taps(garbage_)) return;
  scene_.DragTarget = kThrowGarbage;
  // Hidden but not dismissed: the pulse goes on, and lift() only has to show the hand again.
  scene_.HintHand.sprite.hide();
  BinHintHand.show();
  garbage_.setZ(kHeldZ);
  garbage_.run(scaleTo(0.2s, scene_.scaled(kPickedScale)),
               scaleTo(0.2s, scene_.scaled(kHeldScale)));
}

void TankGarbage::move(Vec2 finger) {
  scene_.FingerProbe.setPosition(finger);
  garbage_.setPosition(finger);
  if (scene_.FingerProbe.meets(BinMouth)) throwIn();
}

void TankGarbage::throwIn() {
  BinHintHand.stopActions();
  BinHintHand.hide();
  scene_.TouchEnable(false);
  scene_.putAside(BinMouth);
  scene_.putAside(scene_.FingerProbe);
  scene_.DragTarget = kNothingHeld;
  // Set before the action below, whose last part presents whatever step is named here one second
  // later.
  scene_.SceneStage = kSpray;
  scene_.put(garbage_, kInTheBin);
  garbage_.run(scaleTo(0.5s, 0), delay(0.5s), scene_.presentStep());
  scene_.CallSound(kThud);
}

void TankGarbage::lift() {
  scene_.DragTarget = kNothingHeld;
  scene_.HintHand.sprite.show();
  BinHintHand.hide();
  scene_.put(garbage_, kGarbage.at);
  garbage_.setZ(kGarbage.z);
  garbage_.setScale(scene_.scaled(kGarbage.scale));
  scene_.putAside(scene_.FingerProbe);
}

void TankGarbage::sendBinAway() {
  slideBin(kBinReady, sequence(delay(1s), moveTo(0.5s, scene_.at(kBinWaiting))));
}

void TankGarbage::slideBin(Uniform from, const Action& slide) {
  // Both halves get the same start and the same absolute target, so the bin stays whole as it
  // slides.
  for (Sprite* half : {&binBack_, &binFront_}) {
    scene_.put(*half, from);
    half->run(slide);
  }
}

}  // namespace sparkle::aquarium
