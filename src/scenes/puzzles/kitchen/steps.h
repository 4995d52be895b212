// The steps of the kitchen puzzle, in the order of play. The wall's coats and the lamp's wires have
// steps of their own, and each tap on a page of decorations counts one on from the page's first.
#pragma once

#include "scenes/mechanics/repair/wall_coats.h"
#include "scenes/mechanics/repair/wire_pairing.h"

namespace sparkle::repair::kitchen {

enum Step {
  kOpenWall = 24,
  kPlaceTiles = 25,

  kTapSink = kWallMended,
  kOpenSink = 2,
  kPlaceNozzles = 5,
  kSinkPanelLeaves = 6,
  kSinkMended = 7,

  kTapLamp = kSinkMended,
  kLampMended = Wiring{}.closingStep,

  kBringDecorations = kLampMended,
  kLayTable = 34,
  kTableLaid = 39,
  kFirstFruits = 44,
  kFirstFruitsIn = 49,
  kLastFruits = 54,
  kBasketFull = 59,
  kDecorated = 60,
};

}  // namespace sparkle::repair::kitchen
