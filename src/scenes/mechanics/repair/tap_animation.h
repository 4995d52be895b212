// A tool that is tapped rather than carried, such as a hammer or a screwdriver: one tap takes it
// out of the panel, and one more drives each fastener in. Every tap moves the step on by one.
#pragma once

#include <span>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

// The defaults are a hammer's.
struct TapAnimation {
  std::span<const std::string_view> fastenerFrames;
  std::span<const std::string_view> toolFrames{};
  Seconds perFrame = 0.5s;
  bool loops = false;
  // For each blow the tool is at this angle at once, and swings back.
  std::span<const float> swing{};
  // Played `soundCount` times, half a second apart.
  std::string_view sound = kKnock;
  int soundCount = 5;
  // From the tap to the next step's presentation.
  Seconds duration = 3s;
};

struct Fastener {
  Sprite* sprite;
  // Where the tool stands to work it, and how long it takes to get there.
  Place toolAt;
  Seconds travel;
  Hint hint;
  // Hides with the last blow.
  Sprite* hole = nullptr;
};

class TapTool final : public Tool {
 public:
  // `design` has an `inUse` sprite.
  TapTool(RepairFrame& frame, const ToolSpec& design, const TapAnimation& animation)
      : Tool(frame, design), animation_(animation), restingPoint_(inHand().position()) {}

  // It pulses in the panel until it is tapped. The next step is presented at once.
  void offerFromPanel();
  // The same for a step in which touches are still on: it can be tapped before it starts to pulse.
  void offerFromPanel(Seconds pulseAfter);
  // It moves to the fastener and waits there, under the hand, for its tap.
  void offerAt(const Fastener& fastener);
  // It moves back into the panel. Tells when it will be there.
  Seconds goBack();

 private:
  void awaitTapInPanel();
  void HammerAnim(const Fastener& fastener);
  void showFrames(Sprite& sprite, std::span<const std::string_view> frames) const;

  TapAnimation animation_;
  Vec2 restingPoint_;
};

}  // namespace sparkle::repair
