// Effects from MP3 files, decoded without the mixer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

// The samples of an MP3 at the sound device's own rate and channels, interleaved. Nothing if the
// content is no such MP3, as a damaged file or one of another rate or channels is not.
std::optional<std::vector<std::int16_t>> samplesFromMp3(std::string_view content);

}  // namespace host
