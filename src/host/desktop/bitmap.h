// Pixels in the computer's memory, and the sums that make them ready to be drawn.
#pragma once

#include <span>
#include <vector>

#include "host/desktop/sdl.h"

namespace host {

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

class Bitmap {
 public:
  Bitmap(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

  std::span<Uint32> row(int y) { return std::span(pixels_).subspan(y * width_, width_); }
  std::span<const Uint32> row(int y) const {
    return std::span(pixels_).subspan(y * width_, width_);
  }
  std::span<const Uint32> pixels() const { return pixels_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Multiplies the colours by their alpha. Returns whether every pixel is opaque.
  bool premultiply();
  // An odd side is rounded up.
  Bitmap halved() const;
  // The box around all that is not clear, once premultiplied. Empty if nothing is.
  SDL_Rect inkedBox() const;

 private:
  int width_;
  int height_;
  std::vector<Uint32> pixels_;
};

}  // namespace host
