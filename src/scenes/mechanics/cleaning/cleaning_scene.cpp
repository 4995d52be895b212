/*
 * Steps through the stages and passes touches to the current one. A change of stage has two
 * halves: advance() moves the turn and remembers the stage that ended, and ToolTrue() lets that
 * stage leave and presents the new one. A celebration can run between the two.
 */
#include "scenes/mechanics/cleaning/cleaning_scene.h"

#include <utility>

#include "scenes/mechanics/probe.h"
#include "scenes/mechanics/rub.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::cleaning {
namespace {

constexpr int kRaisedHandZ = 20;
constexpr int kSudsZ = 10;

}  // namespace

CleaningScene::CleaningScene(Game& game, const SceneTraits& traits, int handZ)
    : SceneBase(game, traits),
      hand(*this, 0),
      FingerProbe(add(fingerProbe(kSmallProbeScale))),
      ToolTipProbe(add(toolTipProbe())),
      TowelParticle(addSuds(*this, kSudsZ)),
      ScrubSound(*this, kScrubSound),
      handZ_(handZ) {}

void CleaningScene::start() {
  // Only now, so that the hand lies over the content that shares its z.
  hand.sprite().setZ(handZ_);
  SceneStage = stage().number();
  run(presentStage());
}

// SceneStage changes at once, so a stage that compares it with its own number() can tell that its
// turn is over while its celebration still runs. Another stage has to follow, because at() throws
// past the end of the list.
void CleaningScene::advance() {
  ended_ = &stage();
  ++current_;
  SceneStage = stage().number();
}

void CleaningScene::ToolTrue() {
  // The exchange empties ended_, so a further ToolTrue() without an advance() presents the stage
  // again but does not repeat the tidying up.
  if (ended_) std::exchange(ended_, nullptr)->leave();
  stage().present();
}

void CleaningScene::handOver() {
  advance();
  ToolTrue();
}

Action CleaningScene::presentStage() {
  return call([this] { ToolTrue(); });
}

Action CleaningScene::armStage() {
  return call([this] { HandMoveCall(); });
}

void CleaningScene::ParticalCleanStars(Item& item, const Family& family) {
  // From here on showPendingHints() keeps this item's marker hidden.
  item.flag = ItemFlag::kDone;
  item.ItemHint.hide();
  run(SuccessBurst(*this, at(item.burst), family.burst));
}

void CleaningScene::pointAt(Place place, bool fromBelow) {
  hand.sprite().setZ(kRaisedHandZ);
  hand.sprite().setFlipY(fromBelow);
  hand.pointAt(place, fromBelow ? HintHand::kBobUp : HintHand::kBobDown);
}

void CleaningScene::pointNear(Place target, Vec2 offset) {
  hand.sprite().setZ(kRaisedHandZ);
  // An earlier pointAt() from below may have left the hand flipped.
  hand.sprite().setFlipY(false);
  hand.pointNear(target, offset);
}

void CleaningScene::touchMoved(Vec2 point) {
  if (DragTarget != kNothingHeld) stage().move(point);
}

void CleaningScene::touchEnded(Vec2 /*point*/) {
  if (std::exchange(DragTarget, kNothingHeld) != kNothingHeld) stage().lift();
}

}  // namespace sparkle::cleaning
