// The values of SceneStage from the first repair on, and what the repairs' tools have in common.
#pragma once

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::pool {

enum RepairStep {
  kTapCrack = 9,
  kBreakFirstTile,
  kBreakSecondTile,
  kSpreadCement,
  kNewTilesComeIn,
  kSetFirstTile,
  kSetSecondTile,
  kOpenUmbrella,

  kTapChair = 17,
  kSprayChair,
  kWipeChair,
  kNailsComeIn,
  kSetFirstNail,  // And one step more for each of the other three.
  kTakeHammer = 25,
  kHammerFirstNail,  // Likewise.
  kAllHammered = 30,

  kDrain = 31,
  kScrubPool,
  kSwitchOn,
  kRefill,
};

inline constexpr repair::Pulse kSwelling{.first = 0.7f, .each = 0.25s};
inline constexpr repair::Pulse kShrinking{.first = 0.5f, .each = 0.25s};

// Things wait this far to the right of their slots, and take this long for the way.
inline constexpr Vec2 kOffScreen{900, 0};
inline constexpr Seconds kSlide = 0.5s;
inline constexpr Seconds kBeforeSlide = 0.25s;

constexpr Prop toolPanel(float x) {
  return {.picture = "ToolPanel.png", .at = Uniform{x, 328}, .scale = 0.6f, .z = 31};
}

}  // namespace sparkle::pool
