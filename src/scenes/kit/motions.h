// The small movements that buttons, tools and hints have in common.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle {

// Scales to `first`, then to `second`, taking `each` for either, for ever.
inline Action pulse(Seconds each, Scale first, Scale second) {
  return forever(scaleTo(each, first), scaleTo(each, second));
}

// A round button's answer to a tap: to `peak` times its size, and back.
inline Action buttonBounce(const Screen& screen, float peak) {
  return sequence(scaleTo(0.15s, screen.scaled(peak)), scaleTo(0.15s, screen.scaled(1)));
}

}  // namespace sparkle
