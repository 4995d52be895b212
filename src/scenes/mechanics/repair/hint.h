// How the hint hand shows one step, as a row of a table.
#pragma once

#include <span>

#include "scenes/mechanics/hint_hand.h"

namespace sparkle::repair {

struct Hint {
  Place at;
  // The hand moves by this in `out` and returns in `back`, for ever.
  Vec2 by = HintHand::kBobDown;
  Seconds out = 0.5s;
  Seconds back = 0s;
  // If there are any, it goes round through these instead, taking `out` for each leg.
  std::span<const Uniform> via{};
  float rotation = 0;
  bool flipY = false;
  float scale = 1;
  // A pulsing ring stands in for the hand.
  bool isRing = false;
};

constexpr Hint pointDown(Place at) { return {.at = at}; }
constexpr Hint pointUp(Place at) { return {.at = at, .by = HintHand::kBobUp, .flipY = true}; }
constexpr Hint pointRight(Place at) {
  return {.at = at, .by = HintHand::kBobRight, .rotation = -90};
}
// To and fro, as one wipes.
constexpr Hint sweep(Place from, float toX, Seconds each = 1s) {
  return {.at = from, .by = {toX - from.design.x, 0}, .out = each, .back = each};
}
constexpr Hint ring(Place at) { return {.at = at, .isRing = true}; }

void showHint(const Screen& screen, HintHand& hand, const Hint& hint);

}  // namespace sparkle::repair
