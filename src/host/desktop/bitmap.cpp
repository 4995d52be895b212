/*
 * Readies ARGB pixels for drawing, working on two channels in one 32-bit sum. premultiply comes
 * first, and once, as a second pass would darken the colours again. The rest builds on it:
 * averages then weigh each colour by its alpha, and a clear pixel is 0 whatever colour it had.
 */
#include "host/desktop/bitmap.h"

#include <algorithm>

namespace host {
namespace {

// A pixel is worked on as two halves, each with two channels that have a spare byte above them.
constexpr Uint32 kEvenChannels = 0x00ff00ff;
constexpr Uint32 kAlphaChannel = 0xff000000;

Uint32 premultiplied(Uint32 pixel) {
  const Uint32 alpha = pixel >> 24;
  const auto scaled = [alpha](Uint32 channels) {
    // Divides by 255, rounded, without a division. The largest sum, 255 * 255 + 128 = 65153, still
    // fits in 16 bits. For 200 at alpha 128, 25728 plus 100, shifted down by 8, gives 100.
    const Uint32 product = (channels & kEvenChannels) * alpha + 0x00800080;
    return ((product + (product >> 8 & kEvenChannels)) >> 8) & kEvenChannels;
  };
  return (pixel & kAlphaChannel) | scaled(pixel) | scaled(pixel >> 8 & 0xff) << 8;
}

Uint32 average(Uint32 a, Uint32 b, Uint32 c, Uint32 d) {
  const auto half = [&](int shift) {
    const Uint32 sum = (a >> shift & kEvenChannels) + (b >> shift & kEvenChannels) +
                       (c >> shift & kEvenChannels) + (d >> shift & kEvenChannels);
    return ((sum + 0x00020002) >> 2 & kEvenChannels) << shift;
  };
  return half(0) | half(8);
}

}  // namespace

bool Bitmap::premultiply() {
  bool opaque = true;
  for (Uint32& pixel : pixels_) {
    if (pixel >= kAlphaChannel) continue;
    opaque = false;
    if (pixel != 0) pixel = premultiplied(pixel);
  }
  return opaque;
}

Bitmap Bitmap::halved() const {
  Bitmap result((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < result.height_; ++y) {
    const auto upper = row(2 * y);
    const auto lower = row(std::min(2 * y + 1, height_ - 1));
    const auto out = result.row(y);
    for (std::size_t x = 0; x < out.size(); ++x) {
      // At an odd width the last column pairs with itself: of 5 columns, output 2 takes column 4
      // twice.
      const std::size_t left = 2 * x, right = std::min(left + 1, upper.size() - 1);
      out[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return result;
}

SDL_Rect Bitmap::inkedBox() const {
  const auto isInked = [](Uint32 pixel) { return pixel != 0; };
  SDL_Rect box{};
  for (int y = 0; y < height_; ++y) {
    const auto line = row(y);
    const auto first = std::ranges::find_if(line, isInked);
    if (first == line.end()) continue;
    // base() is one past the last inked pixel: ink from 3 to 6 gives end 7 and width 4.
    const auto end = std::find_if(line.rbegin(), line.rend(), isInked).base();
    const SDL_Rect inked{static_cast<int>(first - line.begin()), y, static_cast<int>(end - first),
                         1};
    SDL_UnionRect(&box, &inked, &box);
  }
  return box;
}

}  // namespace host
