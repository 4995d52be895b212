#include "host/desktop/pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

namespace {

// The pieces of the span `[index * step, (index + 1) * step)` that fall on each whole number, as
// shares of it.
template <typename Visit>
void splitSpan(int index, double step, Visit visit) {
  const double start = index * step, end = (index + 1) * step;
  for (int whole = static_cast<int>(std::floor(start)); whole < end; ++whole) {
    const double piece = std::min<double>(end, whole + 1) - std::max<double>(start, whole);
    if (piece > 1e-9) visit(whole, piece / step);
  }
}

// Shares that add up to `whole`: the largest takes what rounding leaves over.
template <typename Share>
void roundShares(std::array<Share, 3>& shares, const std::array<double, 3>& exact, Uint32 whole) {
  Uint32 given = 0;
  std::size_t largest = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    shares[i].weight = static_cast<Uint32>(std::lround(exact[i] * whole));
    given += shares[i].weight;
    if (exact[i] > exact[largest]) largest = i;
  }
  shares[largest].weight += whole - given;
}

}  // namespace

Shrinker::Shrinker(SDL_Point from, SDL_Point to, RowSink sink)
    : from_(from),
      to_(to),
      sink_(std::move(sink)),
      across_(to.x),
      shrunk_(to.x),
      current_(to.x),
      next_(to.x),
      made_(to.x) {
  const double step = static_cast<double>(from.x) / to.x;
  for (int x = 0; x < to.x; ++x) {
    std::array<double, 3> exact{};
    std::size_t count = 0;
    splitSpan(x, step, [&](int source, double share) {
      if (count == exact.size()) return;
      across_[x][count].source = std::min(source, from.x - 1);
      exact[count++] = share;
    });
    roundShares(across_[x], exact, kWhole);
  }
}

void Shrinker::addRow(std::span<const Uint32> row) {
  for (int x = 0; x < to_.x; ++x) {
    std::array<Uint32, 4> sum{};
    for (const Share& share : across_[x]) {
      const Uint32 pixel = row[share.source];
      for (int channel = 0; channel < 4; ++channel) {
        sum[channel] += share.weight * (pixel >> 8 * channel & 0xff);
      }
    }
    shrunk_[x] = sum;
  }
  // This row falls on one or two of the rows made.
  const double step = static_cast<double>(from_.y) / to_.y;
  const int row0 = rowsTaken_++;
  const auto first = static_cast<int>(std::floor(row0 / step));
  for (int made = first; made <= first + 1 && made < to_.y; ++made) {
    const double start = std::max(made * step, static_cast<double>(row0));
    const double end = std::min((made + 1) * step, static_cast<double>(row0 + 1));
    if (end - start <= 1e-9) continue;
    const auto weight = static_cast<Uint32>(std::lround((end - start) / step * kWhole));
    Sums& sums = made == rowsMade_ ? current_ : next_;
    for (int x = 0; x < to_.x; ++x) {
      for (int channel = 0; channel < 4; ++channel)
        sums[x][channel] += weight * shrunk_[x][channel];
    }
  }
  const bool lastRow = rowsTaken_ == from_.y;
  while (rowsMade_ < to_.y && (lastRow || (rowsMade_ + 1) * step <= rowsTaken_ + 1e-9)) {
    emit(current_);
    std::swap(current_, next_);
    std::ranges::fill(next_, std::array<Uint32, 4>{});
    ++rowsMade_;
  }
}

void Shrinker::emit(const Sums& sums) {
  for (int x = 0; x < to_.x; ++x) {
    Uint32 pixel = 0;
    for (int channel = 0; channel < 4; ++channel) {
      constexpr Uint32 kHalf = kWhole * kWhole / 2;
      const Uint32 value = std::min<Uint32>((sums[x][channel] + kHalf) >> 2 * kBits, 255);
      pixel |= value << 8 * channel;
    }
    made_[x] = pixel;
  }
  sink_(made_);
}

void halve(std::span<const Uint32> upper, std::span<const Uint32> lower, std::span<Uint32> half) {
  for (std::size_t x = 0; x < half.size(); ++x) {
    const std::size_t left = 2 * x, right = std::min(left + 1, upper.size() - 1);
    half[x] = average(upper[left], upper[right], lower[left], lower[right]);
  }
}

}  // namespace host
