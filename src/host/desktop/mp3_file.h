// Effects from MP3 files, decoded without the mixer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

struct Mp3Samples {
  // At the sound device's own rate and channels, interleaved.
  std::vector<std::int16_t> samples;
  // Whether the file told the decoder how long the encoder's delay and padding are, which it then
  // dropped: the samples are then the sound itself, to the sample.
  bool withoutPadding = false;
};

// Nothing if the content is no such MP3, as a damaged file or one of another rate or channels is
// not.
std::optional<Mp3Samples> samplesFromMp3(std::string_view content);

}  // namespace host
