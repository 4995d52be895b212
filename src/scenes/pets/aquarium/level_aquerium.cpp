/*
 * Routes touches and steps to the tasks by two values they share through the scene. SceneStage
 * says which step is due: HandMoveCall presents it, and pick sends a new touch to its task.
 * DragTarget says what the finger holds, and touchMoved and touchEnded go by that alone, so a task
 * that clears it hears no more of a finger still on the glass. The tasks move SceneStage on
 * themselves and then have the next step presented.
 */
#include "scenes/pets/aquarium/level_aquerium.h"

namespace sparkle::aquarium {
namespace {

constexpr Uniform kOnTheLid{568, 470};
constexpr Glide kNetToTank{{832, 86}, {574, 320}};
constexpr Glide kNetToBowl{{852, 246}, {400, 275}};
constexpr Uniform kPanelGone{580, -1172};

}  // namespace

// The crack borrows the marker that belongs to the glass, so glass_ has to be declared before
// crack_.
LevelAquerium::LevelAquerium(Game& game)
    : TankScene(game),
      glass_(*this),
      net_(*this, [this] { startDecorating(); }),
      crack_(*this, glass_.GlassMarker),
      garbage_(*this),
      decorating_(*this),
      pipe_(*this) {}

void LevelAquerium::start() {
  SceneStage = kLiftLid;
  run(delay(1s), presentStep());
  // The scene has no end at which to do it.
  recordLevel();
}

void LevelAquerium::HandMoveCall() {
  switch (SceneStage) {
    case kLiftLid:
      HintHand.pulseAt(kOnTheLid);
      invite();
      break;
    case kCatchFish:
      HintHand.glide(kNetToTank);
      HintHand.sprite.show();
      break;
    case kBringPipe:
      // Bringing the pipe takes no touch of its own. The stage moves on at once, so that the next
      // pick already goes to the pipe.
      SceneStage = kDrain;
      pipe_.bringPipe();
      break;
    case kRefill: pipe_.bringPipe(); break;
    case kStopDraining:
    case kStopFilling: pipe_.askToClose(); break;
    case kThrowGarbage: garbage_.present(); break;
    case kSpray:
      garbage_.sendBinAway();
      glass_.presentSpray();
      break;
    case kSponge: glass_.presentSponge(); break;
    case kGlue: crack_.present(); break;
    case kNetFromBowl:
      HintHand.sprite.setFlipY(true);
      HintHand.glide(kNetToBowl);
      invite();
      break;
  }
}

void LevelAquerium::invite() {
  HintHand.sprite.show();
  TouchEnable(true);
}

void LevelAquerium::pick() {
  switch (SceneStage) {
    case kLiftLid:
      if (taps(lid)) liftLid();
      break;
    case kCatchFish:
    case kCarryToBowl:
    case kNetFromBowl:
    case kReturnFish: net_.pick(); break;
    case kDrain:
    case kStopDraining:
    case kRefill:
    case kStopFilling: pipe_.pick(); break;
    case kThrowGarbage: garbage_.pick(); break;
    case kSpray:
    case kSponge: glass_.pick(); break;
    case kGlue: crack_.pick(); break;
    case kDecorate: decorating_.pick(); break;
  }
}

void LevelAquerium::touchMoved(Vec2 finger) {
  // kReturnFish and kPutNetAway have no case here, so a finger on the glass cannot pull the net
  // out of those flights.
  switch (DragTarget) {
    case kCatchFish:
    case kCarryToBowl:
    case kNetFromBowl: net_.move(finger); break;
    case kThrowGarbage: garbage_.move(finger); break;
    case kSpray:
    case kSponge: glass_.move(finger); break;
    case kGlue: crack_.move(finger); break;
  }
}

// On its way to fetch the fish back, the net stays held.
void LevelAquerium::touchEnded(Vec2 /*finger*/) {
  switch (DragTarget) {
    case kCatchFish:
    case kCarryToBowl: net_.lift(); break;
    case kThrowGarbage: garbage_.lift(); break;
    case kSpray:
    case kSponge: glass_.lift(); break;
    case kGlue: crack_.lift(); break;
  }
}

void LevelAquerium::liftLid() {
  SceneStage = kCatchFish;
  HintHand.dismiss();
  HintHand.sprite.setScale(scaled(1));
  lid.hide();
  run(presentStep());
}

// Called by the net once the fish are home. The tools leave while ShowDecBtn sets the last stage.
void LevelAquerium::startDecorating() {
  net_.clearAway();
  pipe_.clearAway();
  garbage_.clearAway();
  glass_.clearAway();
  crack_.clearAway();
  toolPanel.run(moveTo(2s, at(kPanelGone)));
  decorating_.ShowDecBtn();
}

}  // namespace sparkle::aquarium
