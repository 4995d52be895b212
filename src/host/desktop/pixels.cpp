/*
 * Works on two channels at a time, each in 16 bits of a word, to premultiply rows, halve them or
 * shrink them by a fraction. A Shrinker weighs each source row across into `shrunk_`, adds that to
 * the sums of the made rows it falls on, and hands a made row to the sink once it is complete.
 * Source rows are told apart only by counting the calls, so they must come in order.
 */
#include "host/desktop/pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

// A pixel is worked on as two halves, each with two channels that have a spare byte above them.
constexpr Uint32 kEvenChannels = 0x00ff00ff;

// Divides by 255, rounded, without a division: at alpha 128, a channel of 255 gives 32640 + 128 =
// 32768, and adding its high byte, 128, before the shift leaves 128. The second half is masked
// down to green, or alpha would be multiplied by itself.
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
    // The 2 in each half rounds to the nearest; the mask drops bits shifted down from the upper
    // channel.
    return ((sum + 0x00020002) >> 2 & kEvenChannels) << shift;
  };
  return half(0) | half(8);
}

}  // namespace

bool premultiply(std::span<Uint32> row) {
  bool opaque = true;
  for (Uint32& pixel : row) {
    if (isOpaquePixel(pixel)) continue;
    opaque = false;
    if (pixel != 0) pixel = premultiplied(pixel);
  }
  return opaque;
}

namespace {

Uint32 addWeighted(Uint32 sum, Uint32 weight, Uint32 channels) {
  return sum + weight * (channels & kEvenChannels);
}

// With weights that add up to 256, a sum reaches at most 255 * 256 + 128 = 65408, so it never
// carries into its neighbour.
Uint32 rounded(Uint32 sum) { return (sum + 0x00800080) >> 8 & kEvenChannels; }

}  // namespace

// Made pixel `i` covers `[i * step, (i + 1) * step)` of the source. Rounding where each source
// pixel ends within it, rather than each share, makes the weights add up to 256.
std::vector<Shrinker::Cover> Shrinker::covers(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Cover> result(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * step, end = (i + 1) * step;
    const auto partOf = [&](double at) {
      return static_cast<Uint32>(std::lround((std::clamp(at, start, end) - start) / step * 256));
    };
    const int first = static_cast<int>(std::floor(start));
    for (int k = 0; k < kMostCovered; ++k) {
      // Beyond the edge the index stays on the last pixel, so that reads keep within the row.
      result[i].pixel[k] = std::min(first + k, from - 1);
      // From 5 pixels to 3, made pixel 1 spans 1.67 to 3.33: the parts end at 51, 205 and 256, so
      // source pixels 1, 2 and 3 weigh 51, 154 and 51.
      result[i].weight[k] = partOf(first + k + 1) - partOf(first + k);
      if (result[i].weight[k] > 0) result[i].last = result[i].pixel[k];
    }
  }
  return result;
}

Shrinker::Shrinker(SDL_Point from, SDL_Point to, RowSink sink)
    : to_(to),
      sink_(std::move(sink)),
      across_(covers(from.x, to.x)),
      down_(covers(from.y, to.y)),
      shrunk_(to.x),
      current_(to.x),
      next_(to.x),
      made_(to.x) {}

// Across first, rounded to whole channels, then down.
void Shrinker::addRow(std::span<const Uint32> row) {
  for (int x = 0; x < to_.x; ++x) {
    const Cover& cover = across_[x];
    Uint32 even = 0, odd = 0;
    for (int k = 0; k < kMostCovered; ++k) {
      const Uint32 pixel = row[cover.pixel[k]];
      even = addWeighted(even, cover.weight[k], pixel);
      odd = addWeighted(odd, cover.weight[k], pixel >> 8);
    }
    shrunk_[x] = rounded(even) | rounded(odd) << 8;
  }
  const int taken = rowsTaken_++;
  // A source row is no taller than a made one, so it falls on two at most: the first unfinished
  // one and the next.
  for (int made = rowsMade_; made <= rowsMade_ + 1 && made < to_.y; ++made) {
    const Cover& cover = down_[made];
    Uint32 weight = 0;
    for (int k = 0; k < kMostCovered; ++k) weight += cover.pixel[k] == taken ? cover.weight[k] : 0;
    if (weight == 0) continue;
    std::vector<Sum>& sums = made == rowsMade_ ? current_ : next_;
    for (int x = 0; x < to_.x; ++x) {
      sums[x].even = addWeighted(sums[x].even, weight, shrunk_[x]);
      sums[x].odd = addWeighted(sums[x].odd, weight, shrunk_[x] >> 8);
    }
  }
  // A made row is finished once the last source row that falls on it is taken.
  while (rowsMade_ < to_.y && down_[rowsMade_].last < rowsTaken_) emit();
}

void Shrinker::emit() {
  for (int x = 0; x < to_.x; ++x)
    made_[x] = rounded(current_[x].even) | rounded(current_[x].odd) << 8;
  // The sink must use the row before it returns, as the next one is written over it.
  sink_(made_);
  std::swap(current_, next_);
  std::ranges::fill(next_, Sum{});
  ++rowsMade_;
}

void halve(std::span<const Uint32> upper, std::span<const Uint32> lower, std::span<Uint32> half) {
  for (std::size_t x = 0; x < half.size(); ++x) {
    // The last pixel of an odd width is paired with itself: of 5 pixels, the third made takes
    // pixel 4 twice.
    const std::size_t left = 2 * x, right = std::min(left + 1, upper.size() - 1);
    half[x] = average(upper[left], upper[right], lower[left], lower[right]);
  }
}

}  // namespace host
