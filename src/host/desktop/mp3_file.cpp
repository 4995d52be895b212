#include "host/desktop/mp3_file.h"

#include <mpg123.h>

#include <array>
#include <memory>
#include <utility>

#include "host/desktop/seamless_loop.h"

namespace host {
namespace {

struct Closer {
  void operator()(mpg123_handle* handle) const {
    mpg123_close(handle);
    mpg123_delete(handle);
  }
};

}  // namespace

std::optional<Mp3Samples> samplesFromMp3(std::string_view content) {
  // Does nothing in the library's later versions, and sets up its tables once in earlier ones.
  [[maybe_unused]] static const int initialised = mpg123_init();
  int error = MPG123_OK;
  const std::unique_ptr<mpg123_handle, Closer> handle(mpg123_new(nullptr, &error));
  if (!handle) return std::nullopt;
  mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Only the device's own format, to which the decoder converts any other; see below.
  mpg123_format_none(handle.get());
  mpg123_format(handle.get(), kSampleRate, kChannels == 2 ? MPG123_STEREO : MPG123_MONO,
                MPG123_ENC_SIGNED_16);
  if (mpg123_open_feed(handle.get()) != MPG123_OK ||
      mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(content.data()),
                  content.size()) != MPG123_OK) {
    return std::nullopt;
  }
  std::vector<std::int16_t> samples;
  std::array<std::int16_t, 8192> decoded{};
  for (;;) {
    std::size_t bytes = 0;
    const int result = mpg123_read(handle.get(), decoded.data(), sizeof decoded, &bytes);
    samples.insert(samples.end(), decoded.begin(), decoded.begin() + bytes / sizeof decoded[0]);
    // The whole file was fed at once: when the decoder wants more, it is at the end.
    if (result == MPG123_NEED_MORE || result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return std::nullopt;
  }
  // The decoder would have resampled a file of another rate, or spread one channel over two, to
  // give the format asked for: it is the file's own that counts.
  mpg123_frameinfo2 file{};
  if (samples.empty() || mpg123_info2(handle.get(), &file) != MPG123_OK) return std::nullopt;
  const int fileChannels = file.mode == MPG123_M_MONO ? 1 : 2;
  if (file.rate != kSampleRate || fileChannels != kChannels) {
    return std::nullopt;
  }
  long delay = -1;
  long padding = -1;
  mpg123_getstate(handle.get(), MPG123_ENC_DELAY, &delay, nullptr);
  mpg123_getstate(handle.get(), MPG123_ENC_PADDING, &padding, nullptr);
  return Mp3Samples{std::move(samples), delay >= 0 && padding >= 0};
}

}  // namespace host
