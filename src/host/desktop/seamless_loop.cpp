/*
 * Trims near silence from both ends of a sound, within limits, and returns a view into the same
 * samples.
 */
#include "host/desktop/seamless_loop.h"

#include <algorithm>
#include <cstdlib>

namespace host {
namespace {

constexpr int kNearSilence = 128;
constexpr std::size_t kMp3Frame = 1152;
constexpr std::size_t kLongestPadding = 2 * kMp3Frame * kChannels;

// In samples, but always a whole number for each channel.
std::size_t paddingAt(auto edge, std::size_t limit) {
  const auto heard = std::find_if(edge, edge + static_cast<std::ptrdiff_t>(limit),
                                  [](int sample) { return std::abs(sample) > kNearSilence; });
  // Rounding down keeps the channels paired: five quiet samples trim four.
  return static_cast<std::size_t>(heard - edge) / kChannels * kChannels;
}

}  // namespace

std::span<std::int16_t> seamlessLoop(std::span<std::int16_t> samples, bool withoutPadding) {
  if (withoutPadding) return samples;
  // With at most a third off either end, the two trims cannot overlap, and a silent sound still
  // keeps its middle.
  const std::size_t limit = std::min(kLongestPadding, samples.size() / 3);
  const std::size_t lead = paddingAt(samples.begin(), limit);
  const std::size_t tail = paddingAt(samples.rbegin(), limit);
  return samples.subspan(lead, samples.size() - lead - tail);
}

}  // namespace host
