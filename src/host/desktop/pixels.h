// The sums that make rows of pixels ready to be drawn.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "host/desktop/sdl.h"

namespace host {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Multiplies the colours by their alpha. Returns whether every pixel is opaque.
bool premultiply(std::span<Uint32> row);

// Averages two rows into one of half their width, rounded up.
void halve(std::span<const Uint32> upper, std::span<const Uint32> lower, std::span<Uint32> half);

// Shrinks a picture, taken row by row from the top, to a size between half its own and its own.
// Each pixel made is the mean of the area that it covers, so nothing is lost but what is too fine
// for it.
class Shrinker {
 public:
  using RowSink = std::function<void(std::span<const Uint32> row)>;

  Shrinker(SDL_Point from, SDL_Point to, RowSink sink);

  void addRow(std::span<const Uint32> row);

 private:
  // What one pixel of the source adds to a pixel made, in parts of `kWhole`.
  struct Share {
    int source;
    Uint32 weight;
  };
  static constexpr int kBits = 10;
  static constexpr Uint32 kWhole = 1 << kBits;
  using Sums = std::vector<std::array<Uint32, 4>>;

  void emit(const Sums& sums);

  SDL_Point from_;
  SDL_Point to_;
  RowSink sink_;
  // Per pixel made, the pixels of a source row that it covers: at most three each.
  std::vector<std::array<Share, 3>> across_;
  Sums shrunk_;
  Sums current_;
  Sums next_;
  std::vector<Uint32> made_;
  int rowsTaken_ = 0;
  int rowsMade_ = 0;
};

}  // namespace host
