// Rubbing: each move of the finger over an item takes one step of its opacity.
#pragma once

#include "scenes/kit/progress_meter.h"

namespace sparkle {

// The suds that follow a tool's tip. Builds them parked.
inline Emitter& addSuds(Screen& screen, int z) {
  constexpr float kScale = 0.6f;
  return screen.addEmitter("TowelParticle.plist", kParkSpot, kScale, z);
}

// An item is finished at this opacity, after 254 hits.
inline constexpr int kRubbedAway = 1;

// How much of `item` has gone, from 0 to 100.
inline float percentGone(const Node& item) {
  return static_cast<float>(kOpaque - item.opacity()) * 100 / kOpaque;
}

// One hit on `item`, which also drives the meter. True if the item is now rubbed away.
inline bool RubProgress(Node& item, ProgressMeter& meter) {
  item.setOpacity(item.opacity() - 1);
  meter.advance(percentGone(item));
  return item.opacity() <= kRubbedAway;
}

}  // namespace sparkle
