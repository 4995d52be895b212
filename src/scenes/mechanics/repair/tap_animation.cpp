/*
 * Plays a tool's way from the panel to its fasteners and back. The tap in the panel picks the
 * tool, and a tap at a fastener starts swings, frames and sounds together, all timed from that
 * tap. Both count the next step from the one that is current when the tap comes. goBack() flies
 * the tool home and leaves the rest to ReturnToPanel().
 */
#include "scenes/mechanics/repair/tap_animation.h"

#include <utility>
#include <vector>

namespace sparkle::repair {
namespace {

constexpr Seconds kBeat = 0.5s;
// The fifth blow begins after four beats, 4 * 0.5s = 2s, which matches the default of five sounds.
constexpr Seconds kLastBlow = 2s;
constexpr Seconds kWayBack = 0.5s;

// Each angle takes one beat, so five of them last 2.5s and fit into the default duration of 3s.
Action blows(std::span<const float> angles) {
  std::vector<Action> swings;
  for (const float angle : angles) swings.push_back(sequence(turnTo(0s, angle), turnTo(kBeat, 0)));
  return sequence(std::move(swings));
}

}  // namespace

void TapTool::offerFromPanel() {
  ArmingStep();
  awaitTapInPanel();
}

void TapTool::offerFromPanel(Seconds pulseAfter) {
  frame.inStepAfter(pulseAfter, [this] { ArmingStep(); });
  awaitTapInPanel();
}

void TapTool::awaitTapInPanel() {
  frame.onTap(sprite_, [this] {
    ToolPick();
    frame.advance(frame.step() + 1);
  });
}

void TapTool::offerAt(const Fastener& fastener) {
  inHand().run(moveTo(fastener.travel, screen_.at(fastener.toolAt)));
  frame.hintAfter(fastener.travel, fastener.hint);
  // The fastener is captured by value, as the caller's own may be gone when the tap comes.
  const auto strike = [this, fastener] {
    HammerAnim(fastener);
    frame.advance(frame.step() + 1, animation_.duration);
  };
  frame.onTap(inHand(), strike, kKnock);
}

void TapTool::HammerAnim(const Fastener& fastener) {
  showFrames(inHand(), animation_.toolFrames);
  showFrames(*fastener.sprite, animation_.fastenerFrames);
  inHand().run(blows(animation_.swing));
  if (fastener.hole) fastener.hole->run(delay(kLastBlow), vanish());
  for (int i = 0; i < animation_.soundCount; ++i) {
    screen_.run(delay(i * kBeat), screen_.sound(animation_.sound));
  }
  // Looped frames have no end of their own, so they are stopped here.
  screen_.after(animation_.duration, [this, driven = fastener.sprite] {
    inHand().stopActions();
    driven->stopActions();
  });
}

void TapTool::showFrames(Sprite& sprite, std::span<const std::string_view> frames) const {
  if (frames.empty()) return;
  const Action once = animate(animation_.perFrame, {frames.begin(), frames.end()});
  sprite.run(animation_.loops ? forever(once) : once);
}

Seconds TapTool::goBack() {
  inHand().run(moveTo(kWayBack, restingPoint_), call([this] { ReturnToPanel(); }));
  return kWayBack;
}

}  // namespace sparkle::repair
