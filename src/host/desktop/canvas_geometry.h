// Small measures that the canvas's parts share.
#pragma once

#include <cmath>

#include <SDL.h>

#include "engine/geometry.h"

namespace host {

// In pixels. No filter could show a smaller shift.
inline constexpr float kSlack = 1.f / 512;

inline bool isUpright(const engine::Affine& map) { return map.xAxis.y == 0 && map.yAxis.x == 0; }
inline bool isWhole(float pixels) { return std::abs(pixels - std::round(pixels)) < kSlack; }
inline bool isSame(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

}  // namespace host
