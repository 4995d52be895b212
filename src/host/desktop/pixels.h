// The sums that make rows of pixels ready to be drawn.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "host/desktop/sdl.h"

namespace host {

// Red in the lowest byte, alpha in the highest. Without a GPU, textures take this order several
// times faster than any other.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
inline constexpr Uint32 kAlphaChannel = 0xff000000;

constexpr bool isOpaquePixel(Uint32 pixel) { return pixel >= kAlphaChannel; }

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
  // A pixel made covers at most this many of the source along each side, each with a weight in
  // 256ths, which add up to 256.
  static constexpr int kMostCovered = 3;
  struct Cover {
    std::array<int, kMostCovered> pixel{};
    std::array<Uint32, kMostCovered> weight{};
    int last = 0;
  };
  // Weighted sums of two channels at a time, each in 16 bits: those of the even bytes, then the
  // odd.
  struct Sum {
    Uint32 even = 0;
    Uint32 odd = 0;
  };

  static std::vector<Cover> covers(int from, int to);
  void emit();

  SDL_Point to_;
  RowSink sink_;
  std::vector<Cover> across_;
  std::vector<Cover> down_;
  std::vector<Uint32> shrunk_;
  // The rows made from the source rows taken so far: the first unfinished one and the next.
  std::vector<Sum> current_;
  std::vector<Sum> next_;
  std::vector<Uint32> made_;
  int rowsTaken_ = 0;
  int rowsMade_ = 0;
};

}  // namespace host
