// Showing a part of the window at a time. Drawing without a GPU fills each pixel in turn, so a
// frame that redraws only what changed, and shows only that, costs a small share of a whole one.
#pragma once

#include <SDL.h>

#include <optional>

namespace host {

// Copies parts of the window's back buffer to the screen, where X's GL can, and draws without a
// GPU. The back buffer then keeps its pixels from frame to frame, as a swap would not promise.
class BackBufferCopier {
 public:
  // Asks the GL context that is current.
  static std::optional<BackBufferCopier> find();

  // In the window's pixels from its bottom left.
  void show(const SDL_Rect& pixels) const;
  // Whether the back buffer has that size, as X has it. X may not yet have given the window the
  // size that SDL has for it, and a copy of a part that the back buffer does not have is an error
  // that ends the program.
  bool hasSize(SDL_Point pixels) const;

 private:
  struct Display;
  using Copy = void (*)(Display*, unsigned long drawable, int x, int y, int width, int height);
  using Query = void (*)(Display*, unsigned long drawable, int attribute, unsigned int* value);

  BackBufferCopier(Display* display, unsigned long drawable, Copy copy, Query query)
      : display_(display), drawable_(drawable), copy_(copy), query_(query) {}

  Display* display_;
  unsigned long drawable_;
  Copy copy_;
  Query query_;
};

}  // namespace host
