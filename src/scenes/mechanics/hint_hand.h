// The hand that bobs at the next thing to do.
#pragma once

#include <span>
#include <string_view>

#include "scenes/kit/screen.h"

namespace sparkle {

inline constexpr std::string_view kHandPicture = "Handd.png";
// The ring that marks an item, or the place for one.
inline constexpr std::string_view kRingPicture = "BlueHint.png";

class HintHand {
 public:
  static constexpr Vec2 kBobDown{0, -10};
  static constexpr Vec2 kBobUp{0, 10};
  static constexpr Vec2 kBobRight{10, 0};

  // Builds it hidden and parked.
  HintHand(Screen& screen, int z);

  // Shows it at `place`, moving by `bob` in 0.5 s and jumping back, for ever.
  void pointAt(Place place, Vec2 bob = kBobDown);
  // The same at `offset` design units from `target`, scaled evenly, so that on any window the
  // hand keeps its distance to what it points at as the pictures keep their size.
  void pointNear(Place target, Vec2 offset, Vec2 bob = kBobDown);
  // Shows it at `from`, moving to `to` in `out` and back in `back`, for ever.
  void sweep(Place from, Place to, Seconds out, Seconds back);
  // Shows it at `start`, going round through `via` and back, `each` for a leg, for ever.
  void goRound(Place start, std::span<const Uniform> via, Seconds each);

  // Neither interrupts its motion.
  void show() { sprite_.show(); }
  void hide() { sprite_.hide(); }

  // For its z, flip, turn and box.
  Sprite& sprite() const { return sprite_; }

 private:
  void begin(Vec2 start, Action motion);

  Screen& screen_;
  Sprite& sprite_;
};

}  // namespace sparkle
