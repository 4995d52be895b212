/*
 * Puts the wall clock's missing parts back in a close-up and then sets the real clock going. Each
 * part is a tool in the panel, with a target of the same picture waiting on the face. The target's
 * opacity serves as the part's state, from the panel through the hand to its place. When all four
 * targets are confirmed, the view closes, and the numbers, hands and cap are added to the clock in
 * the room.
 */
#include "scenes/puzzles/guest_room/clock.h"

#include <algorithm>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/guest_room/steps.h"

namespace sparkle::repair::guest_room {
namespace {

constexpr Prop kWallClock{
    .picture = "Watch.png", .at = Stretched{1026, 526}, .scale = 0.6f, .z = 1};
constexpr Hint kAtClock = pointDown(Stretched{1030, 590});

// On the wall clock, once it is mended.
constexpr ChildProp kNumbers{.picture = "Numbers.png", .at = {66, 66}, .z = 1};
// Anchored at the end of the hand, the point about which it turns.
constexpr ChildProp kMinuteHand{
    .picture = "Minute.png", .at = {68, 68.5f}, .z = 1, .anchor = {1, 0.5f}};
constexpr ChildProp kSecondHand{
    .picture = "Second.png", .at = {67.5f, 68}, .z = 2, .anchor = {0.5f, 0}};
constexpr ChildProp kCap{.picture = "Round.png", .at = {66, 66}, .z = 3};

constexpr Prop kFace{.picture = "BigWatch.png", .at = Uniform{568, 320}, .scale = 0.6f, .z = 31};

// A part that names no scale gets the face's 0.6. The numbers name 0.2, so they are carried at a
// third of the size their target has.
struct ClockPart {
  std::string_view picture;
  int code;
  Uniform slot;
  Uniform target;
  // Used for the tool and for its target. The numbers lie lowest at 32, then the minute hand, the
  // second hand and the cap at 35.
  int z;
  // In the panel and in the hand.
  float scale = kFace.scale.factor.x;
};

constexpr ClockPart kParts[] = {
    {.picture = "BigSecond.png", .code = 34, .slot = {1000, 480}, .target = {568, 408}, .z = 34},
    {.picture = "BigMinute.png", .code = 35, .slot = {1000, 350}, .target = {502, 320}, .z = 33},
    {.picture = "BigRound.png", .code = 36, .slot = {1000, 290}, .target = {568, 320}, .z = 35},
    {.picture = "BigNumber.png",
     .code = 37,
     .slot = {1000, 168},
     .target = {568, 320},
     .z = 32,
     .scale = 0.2f},
};

// A target's opacity tells how far its part has come.
enum TargetOpacity { kInPanel = 0, kHeld = 100, kArrived = 254, kConfirmed = 255 };

}  // namespace

Clock::Clock(RepairFrame& frame)
    : RepairTask(frame),
      wallClock_(scene_.add(kWallClock)),
      view_(scene_, "WatchBg.png", {kFace}),
      panel_(scene_, kToolPanel) {
  // Fills parts_ and targets_ in the order of kParts, so that one index finds a part in all three.
  for (const ClockPart& part : kParts) {
    // A deque that grows at its end leaves its elements where they are, so a reference to a Tool
    // stays valid.
    parts_.emplace_back(
        frame,
        ToolSpec{
            .panel = {.picture = part.picture, .at = part.slot, .scale = part.scale, .z = part.z}});
    targets_.push_back(&view_.add({.picture = part.picture,
                                   .at = part.target,
                                   .scale = kFace.scale,
                                   .z = part.z,
                                   .opacity = kInPanel}));
  }
}

void Clock::ToolTrue(int step) {
  switch (step) {
    case kTapClock: return awaitTap();
    case kPlaceClockParts: return WatchView();
    case kClockMended: return setGoing();
  }
}

void Clock::awaitTap() {
  frame_.HandMoveCall(kAtClock);
  frame_.onTap(wallClock_, [this] { frame_.advance(kPlaceClockParts); });
}

void Clock::WatchView() {
  view_.open();
  scene_.run(delay(slideInWithPanel(frame_, panel_, parts_)), scene_.touches(true));
  // All four parts are on offer together and can be placed in any order, but touches come on only
  // after the slide.
  for (std::size_t part = 0; part < parts_.size(); ++part) offer(part);
}

// The target goes from 0 to 100 while its part is held, back to 0 after a miss, and to 254 on
// arrival.
void Clock::offer(std::size_t part) {
  Sprite* const target = targets_[part];
  const auto arrived = [this, part, target] {
    target->setOpacity(kArrived);
    scene_.after(0s, [this, part] { ParticalCleanStars(part); });
  };
  DragToTarget(parts_[part], {.code = kParts[part].code,
                              .target = target,
                              .restsAt = kParkSpot,
                              .pulsesAfterMiss = false,
                              .picked = [target] { target->setOpacity(kHeld); },
                              .missed = [target] { target->setOpacity(kInPanel); },
                              .arrived = arrived});
}

void Clock::ParticalCleanStars(std::size_t part) {
  // Raising 254 to 255 here, and not on arrival, lets only one call find the clock complete. If
  // the last two parts arrive together, the first call still sees a 254 and returns, and the
  // second one advances.
  targets_[part]->setOpacity(kConfirmed);
  frame_.ParticalCleanStars({kParts[part].target});

  const auto isConfirmed = [](const Sprite* target) { return target->opacity() == kConfirmed; };
  if (!std::ranges::all_of(targets_, isConfirmed)) return;
  panel_.moveOut(0.5s, 0.5s);
  frame_.advance(kClockMended, 2s);
}

void Clock::setGoing() {
  view_.close();
  // The parts become children of the clock in the room only now, so until this step it hangs there
  // without them.
  scene_.addTo(wallClock_, kNumbers);
  scene_.addTo(wallClock_, kMinuteHand).run(forever(turnBy(60s, 360)));
  // Takes 30 seconds for a turn, half the time of the minute hand, and both turn without end.
  scene_.addTo(wallClock_, kSecondHand).run(forever(turnBy(30s, 360)));
  scene_.addTo(wallClock_, kCap);
  scene_.after(0s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::guest_room
