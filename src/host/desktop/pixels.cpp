#include "host/desktop/pixels.h"

#include <algorithm>

namespace host {
namespace {

// A pixel is worked on as two halves, each with two channels that have a spare byte above them.
constexpr Uint32 kEvenChannels = 0x00ff00ff;
constexpr Uint32 kAlphaChannel = 0xff000000;

Uint32 premultiplied(Uint32 pixel) {
  const Uint32 alpha = pixel >> 24;
  const auto scaled = [alpha](Uint32 channels) {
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

bool premultiply(std::span<Uint32> row) {
  bool opaque = true;
  for (Uint32& pixel : row) {
    if (pixel >= kAlphaChannel) continue;
    opaque = false;
    if (pixel != 0) pixel = premultiplied(pixel);
  }
  return opaque;
}

void halve(std::span<const Uint32> upper, std::span<const Uint32> lower, std::span<Uint32> half) {
  for (std::size_t x = 0; x < half.size(); ++x) {
    const std::size_t left = 2 * x, right = std::min(left + 1, upper.size() - 1);
    half[x] = average(upper[left], upper[right], lower[left], lower[right]);
  }
}

}  // namespace host
