// An MP3 encoder pads a sound with silence at both ends, which would be a gap in a loop.
#pragma once

#include <cstdint>
#include <span>

namespace host {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

// The stretch of a sound's interleaved `samples` that repeats in a loop: all of them where the
// decoder was told how long that padding is and dropped it. Else near silence at either end is
// taken for it; a longer pause is meant, and mostly stays.
std::span<std::int16_t> seamlessLoop(std::span<std::int16_t> samples, bool withoutPadding);

}  // namespace host
