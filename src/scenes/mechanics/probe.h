// A probe is an invisible sprite that follows the finger or a tool's tip. Its box, not the tool's,
// is what is tested against targets.
#pragma once

#include "scenes/kit/prop.h"

namespace sparkle {

constexpr Prop fingerProbe(Sizing scale, int z = 50) {
  return {.picture = "Button_Share.png", .at = kParkSpot, .scale = scale, .z = z, .opacity = 0};
}

constexpr Prop toolTipProbe(Sizing scale = 0.7f, int z = 50) {
  return {.picture = "RemoverDummy.png", .at = kParkSpot, .scale = scale, .z = z, .opacity = 0};
}

}  // namespace sparkle
