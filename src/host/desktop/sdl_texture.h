// A picture in the renderer's memory, with ever smaller copies so that it stays smooth when shrunk.
#pragma once

#include <vector>

#include "engine/ports/assets.h"
#include "host/desktop/sdl.h"

namespace host {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

// Its colours are premultiplied by alpha, so filtering never drags in the colour of a clear pixel.
class SdlTexture final : public engine::Texture {
 public:
  struct Level {
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    // How many of the picture's pixels it spans: halving an odd size adds a rim.
    engine::Size span;
  };

  // Nothing if there is no picture, or the renderer cannot hold it.
  static std::shared_ptr<const SdlTexture> create(SDL_Renderer& renderer, Surface picture);

  engine::Size size() const override { return levels_.front().span; }
  bool isOpaque() const { return opaque_; }
  // The copy to draw when one pixel of the picture covers `scale` pixels of the window.
  const Level& levelFor(float scale) const;

 private:
  std::vector<Level> levels_;
  bool opaque_ = false;
};

}  // namespace host
