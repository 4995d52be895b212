/*
 * Converts a picture to one pixel format, multiplies its colours by alpha, and uploads it along
 * with smaller copies of itself. Each copy is averaged from the one before, so the multiplication
 * runs once, ahead of the first halving. A failure at a step gives a null pointer, not a shorter
 * chain.
 */
#include "host/desktop/sdl_texture.h"

#include <algorithm>
#include <span>

namespace host {
namespace {

constexpr int kLevels = 5;
// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;

// A pixel is worked on as two halves, each with two channels that have a spare byte above them.
constexpr Uint32 kEvenChannels = 0x00ff00ff;
constexpr Uint32 kAlphaChannel = 0xff000000;

// The pitch counts bytes and may include padding beyond the width, so rows are found by pitch.
// This holds for 4-byte pixels only.
std::span<Uint32> row(const SDL_Surface& surface, int y) {
  return {static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / 4),
          static_cast<std::size_t>(surface.w)};
}

Uint32 premultiplied(Uint32 pixel) {
  const Uint32 alpha = pixel >> 24;
  const auto scaled = [alpha](Uint32 channels) {
    // Two channels are multiplied at once. Adding 128 and then the high byte divides by 255 with
    // rounding: 200 at alpha 128 gives 25728, plus 100 is 25828, whose high byte is 100.
    const Uint32 product = (channels & kEvenChannels) * alpha + 0x00800080;
    return ((product + (product >> 8 & kEvenChannels)) >> 8) & kEvenChannels;
  };
  // The 0xff keeps alpha out of the second half, since it stays as it was.
  return (pixel & kAlphaChannel) | scaled(pixel) | scaled(pixel >> 8 & 0xff) << 8;
}

// Returns whether every pixel is opaque.
bool premultiply(SDL_Surface& surface) {
  bool opaque = true;
  for (int y = 0; y < surface.h; ++y) {
    for (Uint32& pixel : row(surface, y)) {
      // Alpha is the top byte, so only a pixel with alpha 255 reaches this value.
      if (pixel >= kAlphaChannel) continue;
      opaque = false;
      pixel = premultiplied(pixel);
    }
  }
  return opaque;
}

Uint32 average(Uint32 a, Uint32 b, Uint32 c, Uint32 d) {
  const auto half = [&](int shift) {
    const Uint32 sum = (a >> shift & kEvenChannels) + (b >> shift & kEvenChannels) +
                       (c >> shift & kEvenChannels) + (d >> shift & kEvenChannels);
    // Adding 2 rounds to nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11. The mask drops
    // bits shifted down from the upper channel.
    return ((sum + 0x00020002) >> 2 & kEvenChannels) << shift;
  };
  return half(0) | half(8);
}

Surface halved(const SDL_Surface& source) {
  Surface result(
      SDL_CreateRGBSurfaceWithFormat(0, (source.w + 1) / 2, (source.h + 1) / 2, 32, kPixelFormat));
  for (int y = 0; result && y < result->h; ++y) {
    const auto upper = row(source, 2 * y);
    // An odd size rounds up, and its last row or column is paired with itself.
    const auto lower = row(source, std::min(2 * y + 1, source.h - 1));
    const auto out = row(*result, y);
    for (std::size_t x = 0; x < out.size(); ++x) {
      const std::size_t left = 2 * x, right = std::min(left + 1, upper.size() - 1);
      out[x] = average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return result;
}

Owned<SDL_Texture, SDL_DestroyTexture> upload(SDL_Renderer& renderer, const SDL_Surface& surface) {
  Owned<SDL_Texture, SDL_DestroyTexture> texture(
      SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
  return texture;
}

}  // namespace

std::shared_ptr<const SdlTexture> SdlTexture::create(SDL_Renderer& renderer, Surface picture) {
  if (picture) picture.reset(SDL_ConvertSurfaceFormat(picture.get(), kPixelFormat, 0));
  if (!picture) return nullptr;
  auto result = std::make_shared<SdlTexture>();
  result->opaque_ = premultiply(*picture);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) picture = halved(*picture);
    auto texture = picture ? upload(renderer, *picture) : nullptr;
    if (!texture) return nullptr;
    // A picture 5 wide has a first copy 3 wide, which spans 6.
    const engine::Size span{static_cast<float>(picture->w << level),
                            static_cast<float>(picture->h << level)};
    result->levels_.push_back({std::move(texture), span});
  }
  return result;
}

const SdlTexture::Level& SdlTexture::levelFor(float scale) const {
  std::size_t level = 0;
  // A scale of 0.2 becomes 0.4, then 0.8, and picks level 2. The smallest copy serves whatever is
  // left.
  for (; scale < kSmallestSmoothScale && level + 1 < levels_.size(); scale *= 2) ++level;
  return levels_[level];
}

}  // namespace host
