// The twenty balloons that rise at the end of a level.
#pragma once

#include <array>

#include "scenes/kit/screen.h"

namespace sparkle {

class Balloons {
 public:
  static constexpr int kCount = 20;
  // By then even the slowest has flown away.
  static constexpr Seconds kAllGone = 11.1s;

  // Builds them hidden.
  explicit Balloons(Screen& screen);

  void sendUp();
  // One that still waits below the screen counts too.
  bool anyVisible() const;
  const std::array<Sprite*, kCount>& sprites() const { return sprites_; }

 private:
  Screen& screen_;
  std::array<Sprite*, kCount> sprites_{};
};

}  // namespace sparkle
