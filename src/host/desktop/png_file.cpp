#include "host/desktop/png_file.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <csetjmp>
#include <stdexcept>
#include <utility>

namespace host {
namespace {

constexpr png_uint_32 kLongestSide = 8192;

// After its signature the file is a row of chunks: a length, a name, the data and a checksum.
bool isIntact(std::string_view file) {
  constexpr std::size_t kSignature = 8, kField = 4;
  for (std::size_t at = kSignature; at + 3 * kField <= file.size();) {
    const auto* chunk = reinterpret_cast<const png_byte*>(&file[at]);
    const std::size_t checked = kField + png_get_uint_32(chunk);
    const png_byte* name = chunk + kField;
    if (at + checked + 2 * kField > file.size()) return false;
    if (crc32_z(0, name, checked) != png_get_uint_32(name + checked)) return false;
    if (file.substr(at + kField, kField) == "IEND") return true;
    at += checked + 2 * kField;
  }
  return false;
}

// Decodes an intact file row by row. The library leaves a call that fails by a long jump.
class PngReader {
 public:
  explicit PngReader(std::string file) : file_(std::move(file)) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  int width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
  int height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

  bool readHeader() {
    if (!info_) return false;
    if (setjmp(png_jmpbuf(png_))) return false;
    png_set_read_fn(png_, this, feed);
    png_set_user_limits(png_, kLongestSide, kLongestSide);
    png_read_info(png_, info_);
    // Whatever the file holds comes out in `kPixelFormat`.
    static_assert(std::endian::native == std::endian::little);
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
    return png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE;
  }

  // Whether row `y` could be decoded, and, with the last, whether the data were whole and sound.
  bool readRow(int y, std::span<Uint32> row) {
    if (setjmp(png_jmpbuf(png_))) return false;
    png_read_row(png_, reinterpret_cast<png_byte*>(row.data()), nullptr);
    if (y + 1 == height()) {
      // The data's own checksum may come after the last row. Past it, anything amiss is an error.
      png_set_benign_errors(png_, 0);
      png_read_end(png_, nullptr);
    }
    return true;
  }

 private:
  static void feed(png_struct* png, png_byte* bytes, std::size_t count) {
    std::string_view& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
    if (unread.size() < count) png_longjmp(png, 1);
    unread.remove_prefix(unread.copy(reinterpret_cast<char*>(bytes), count));
  }
  static void failQuietly(png_struct* png, const char* /*why*/) { png_longjmp(png, 1); }
  static void ignoreWarning(png_struct* /*png*/, const char* /*warning*/) {}

  std::string file_;
  std::string_view unread_ = file_;
  png_struct* png_ =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  png_info* info_ = png_create_info_struct(png_);
};

}  // namespace

std::shared_ptr<Picture> pictureFromPng(std::string content, int density, SDL_Point window) {
  if (!isIntact(content)) return nullptr;
  const auto reader = std::make_shared<PngReader>(std::move(content));
  if (!reader->readHeader()) return nullptr;
  if (reader->width() % density != 0 || reader->height() % density != 0) return nullptr;
  const auto perUnit = static_cast<float>(density);
  const engine::Size units{static_cast<float>(reader->width()) / perUnit,
                           static_cast<float>(reader->height()) / perUnit};
  return std::make_shared<Picture>(
      reader->width(), reader->height(),
      [reader](int y, std::span<Uint32> row) {
        if (!reader->readRow(y, row)) throw std::runtime_error("the data do not decode whole");
      },
      density, windowScaleFor(units, window));
}

}  // namespace host
