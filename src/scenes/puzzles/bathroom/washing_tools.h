// The spray and the towel, with which both the wall and the mirror are washed.
#pragma once

#include "scenes/mechanics/repair/spraying.h"

namespace sparkle::repair::bathroom {

// Each task gives them its own grips.
class WashingTools {
 public:
  explicit WashingTools(RepairFrame& frame);

  WaterSpray spray;
  Tool towel;

  // Both tell when they will be over.
  Seconds comeInOn(PanelItem& panel);
  Seconds leave();
};

// How long the bathroom's tools take to come or go.
inline constexpr Seconds kToolMove = 0.75s;

}  // namespace sparkle::repair::bathroom
