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

// How long things take to come or go, and how long they wait before it.
inline constexpr Seconds kSlide = 0.5s;
inline constexpr Seconds kBeforeSlide = 0.25s;

constexpr Prop panelAt(float x) { return repair::toolPanel({x, 328}); }

}  // namespace sparkle::pool
