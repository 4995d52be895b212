// An MP3 encoder pads a sound with silence at both ends, which would be a gap in a loop.
#pragma once

#include <cstdint>
#include <span>

namespace host {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// The interleaved `samples` without that padding. A longer pause is meant, and mostly stays.
std::span<std::int16_t> seamlessLoop(std::span<std::int16_t> samples);

}  // namespace host
