// The small movements that buttons, tools and hints have in common.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle {

// Scales to `first`, then to `second`, taking `each` for either, for ever.
inline Action pulse(Seconds each, Scale first, Scale second) {
  return forever(scaleTo(each, first), scaleTo(each, second));
}

// From `from`, where the node stands, to `to` and back, for ever.
inline Action shuttle(Vec2 from, Vec2 to, Seconds out, Seconds back = 0s) {
  return forever(moveTo(out, to), moveTo(back, from));
}

// A picture button's answer to a tap: it springs to `pressed`, and settles at `released`.
inline Action pressBounce(Scale pressed, Scale released, Seconds spring = 0.2s) {
  return sequence(easeBackOut(scaleTo(spring, pressed)), scaleTo(0.2s, released));
}

// A transparent drop of water appears, growing out of nothing.
inline void wellUp(Sprite& drop, Scale grown) {
  drop.setScale(0);
  drop.setOpacity(kOpaque);
  drop.run(scaleTo(0.2s, grown));
}

// A round button's answer to a tap: to `peak` times its size, and back.
inline Action buttonBounce(const Screen& screen, float peak) {
  return sequence(scaleTo(0.15s, screen.scaled(peak)), scaleTo(0.15s, screen.scaled(1)));
}

}  // namespace sparkle
