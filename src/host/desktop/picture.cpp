#include "host/desktop/picture.h"

#include <lz4.h>

#include <algorithm>
#include <utility>

namespace host {
namespace {

// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;
// It halves evenly down to the last level.
constexpr int kBandHeight = 16;
constexpr int kPixelBytes = sizeof(Uint32);

std::vector<char> pack(std::span<const Uint32> pixels) {
  const int size = static_cast<int>(pixels.size_bytes()), room = LZ4_compressBound(size);
  const auto packed = std::make_unique_for_overwrite<char[]>(room);
  const auto* bytes = reinterpret_cast<const char*>(pixels.data());
  return {packed.get(), packed.get() + LZ4_compress_default(bytes, packed.get(), size, room)};
}

}  // namespace

void Level::append(const Bitmap& band) {
  const SDL_Rect place{0, whole_.h, band.width(), band.height()};
  SDL_Rect inked = band.inkedBox();
  inked.y += place.y;
  SDL_UnionRect(&inked_, &inked, &inked_);
  SDL_UnionRect(&whole_, &place, &whole_);
  bands_.push_back({place, pack(band.pixels())});
}

SDL_Rect Level::box() const {
  if (SDL_RectEmpty(&inked_)) return {};
  // The filter needs a clear pixel on each side to fade into.
  SDL_Rect box{inked_.x - 1, inked_.y - 1, inked_.w + 2, inked_.h + 2};
  SDL_IntersectRect(&box, &whole_, &box);
  return box;
}

engine::Rect Level::placeIn(engine::Size picture) const {
  const auto [x, y, width, height] = box();
  const auto full = [&](int pixels) { return static_cast<float>(pixels * shrink_); };
  return {full(x), picture.height - full(y + height), full(x + width), picture.height - full(y)};
}

void Level::unpackInto(SDL_Texture& texture) const {
  const SDL_Rect wanted = box();
  const int pitch = whole_.w * kPixelBytes, room = kBandHeight * pitch;
  std::vector<char> pixels(room);
  for (const auto& [place, packed] : bands_) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&place, &wanted, &part)) continue;
    LZ4_decompress_safe(packed.data(), pixels.data(), static_cast<int>(packed.size()), room);
    const SDL_Rect inTexture{0, part.y - wanted.y, part.w, part.h};
    SDL_UpdateTexture(&texture, &inTexture,
                      &pixels[(part.y - place.y) * pitch + part.x * kPixelBytes], pitch);
  }
}

engine::Size Picture::size() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

void Picture::prepare() const {
  std::call_once(prepared_, [this] {
    const RowSource source = std::exchange(source_, nullptr);
    for (int top = 0; top < height_; top += kBandHeight) {
      Bitmap band(width_, std::min(kBandHeight, height_ - top));
      for (int y = 0; y < band.height(); ++y) source(top + y, band.row(y));
      opaque_ &= band.premultiply();
      for (Level& level : levels_) {
        level.append(band);
        band = band.halved();
      }
    }
  });
}

bool Picture::isOpaque() const {
  prepare();
  return opaque_;
}

const Level& Picture::levelFor(float scale) const {
  prepare();
  std::size_t level = 0;
  for (; scale < kSmallestSmoothScale && level + 1 < levels_.size(); scale *= 2) ++level;
  return levels_[level];
}

}  // namespace host
