/*
 * Turns strokes, scrubs and pauses into a list of finger positions, one for each step.
 */
#include "support/gesture.h"

#include <cmath>

#include "support/rig.h"

namespace sparkle::test {
namespace {

constexpr float kPixelsPerStep = 20;
constexpr float kScrubRadiansPerStep = 0.6f;

}  // namespace

Gesture& Gesture::to(Vec2 finger) {
  if (!press_) return *this;
  const Vec2 from = last();
  // A stroke of 50 pixels takes ceil(2.5) = 3 steps, the last exactly on `finger`. With no
  // distance, that one point is still added.
  const float steps = std::ceil((finger - from).length() / kPixelsPerStep);
  for (int i = 1; i < static_cast<int>(steps); ++i) {
    path_.push_back(from + (finger - from) * (static_cast<float>(i) / steps));
  }
  path_.push_back(finger);
  return *this;
}

Gesture& Gesture::rub(Vec2 finger, int moves, float radius) {
  if (!to(finger)) return *this;
  for (int i = 0; i < moves; ++i) {
    // A circle takes about 10.5 moves, so 270 make almost 26 rounds.
    const float angle = static_cast<float>(i) * kScrubRadiansPerStep;
    path_.push_back(finger + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return *this;
}

Gesture& Gesture::hold(Seconds time) {
  if (press_) path_.insert(path_.end(), std::lround(time / kStep), last());
  return *this;
}

Gesture& Gesture::until(std::function<bool()> done) {
  done_ = std::move(done);
  return *this;
}

}  // namespace sparkle::test
