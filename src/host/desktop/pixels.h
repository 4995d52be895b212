// The sums that make rows of pixels ready to be drawn.
#pragma once

#include <span>

#include "host/desktop/sdl.h"

namespace host {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Multiplies the colours by their alpha. Returns whether every pixel is opaque.
bool premultiply(std::span<Uint32> row);

// Averages two rows into one of half their width, rounded up.
void halve(std::span<const Uint32> upper, std::span<const Uint32> lower, std::span<Uint32> half);

}  // namespace host
