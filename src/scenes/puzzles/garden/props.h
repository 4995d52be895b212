// What the garden's three repairs have in common.
#pragma once

#include "scenes/kit/prop.h"

namespace sparkle::repair::garden {

inline constexpr int kPartWaiting = 255;
inline constexpr int kPartPlaced = 250;

// A thing that keeps its place on a background, whatever the window's shape.
constexpr Prop onBackground(std::string_view picture, Stretched at, int z = 1) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = z};
}

}  // namespace sparkle::repair::garden
