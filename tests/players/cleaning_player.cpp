/*
 * Turns the current cleaning stage into one gesture. playCleaning finds the stage's kind by
 * casting and hands it to the matching function, which reads the stage afresh on each call, so no
 * progress is kept here.
 */
#include "players/cleaning_player.h"

#include "scenes/mechanics/rub.h"

namespace sparkle::test {
namespace {

using namespace cleaning;

// A child's finger does not get quite to the edge of the screen.
constexpr float kEdge = 10;

}  // namespace

Vec2 fingerFor(const Sight& sight, const Node& target, Vec2 offset) {
  // Growing by a negative amount shrinks the screen on each side: at a width of 960, a finger
  // wanted at x 955 stops at 950.
  const Rect reachable = Rect::of(sight.screen().size()).grown(-kEdge);
  return reachable.clamp(centreOf(target) - sight.reach(offset));
}

Gesture playCarry(const Sight& sight, const CarryStage& stage) {
  for (std::size_t piece = 0; piece < stage.pieces().size(); ++piece) {
    if (!stage.isWaiting(piece)) continue;
    // A waiting piece that cannot be grabbed is passed over for the next one.
    if (Gesture carry = sight.grab(stage.pieces()[piece].sprite)) {
      return carry.to(fingerFor(sight, stage.targetOf(piece), CarryStage::kProbeOffset));
    }
  }
  return {};
}

Gesture playTool(const Sight& sight, const ToolStage& stage) {
  const Node* target = stage.nextTarget();
  Gesture gesture = sight.grab(stage.tool());
  if (!target) return gesture;
  // The rubbing stops once the stage names another target or none. The stage is captured by
  // reference, so it must outlive the gesture.
  return gesture.rub(fingerFor(sight, *target, stage.tip().offset)).until([&stage, target] {
    return stage.nextTarget() != target;
  });
}

Gesture playScoop(const Sight& sight, const ScoopStage& stage) {
  const Node* target = stage.nextTarget();
  Gesture gesture = sight.grab(stage.tool());
  return target ? gesture.to(fingerFor(sight, *target, stage.blade())) : gesture;
}

Gesture playTap(const Sight& sight, const TapStage& stage) {
  const Sprite& target = stage.target();
  // A target this faint cannot be found by sight, so its box is pressed instead.
  if (target.opacity() <= kRubbedAway) return sight.underHand(sceneBox(target));
  return sight.shown("Handd.png") ? sight.grab(target) : Gesture{};
}

Gesture playCleaning(const Sight& sight) {
  const Stage* stage = &dynamic_cast<const CleaningScene&>(sight.scene()).stage();
  if (const auto* carry = dynamic_cast<const CarryStage*>(stage)) return playCarry(sight, *carry);
  if (const auto* tool = dynamic_cast<const ToolStage*>(stage)) return playTool(sight, *tool);
  if (const auto* scoop = dynamic_cast<const ScoopStage*>(stage)) return playScoop(sight, *scoop);
  if (const auto* tap = dynamic_cast<const TapStage*>(stage)) return playTap(sight, *tap);
  return {};
}

}  // namespace sparkle::test
