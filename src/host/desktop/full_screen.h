// Full screen, carried out by the window manager where there is one, and by the window itself
// where there is none.
#pragma once

#include <SDL.h>

#include <optional>

namespace host {

// The window's size, which the frame is drawn at and taps are mapped from, is what SDL has for
// it, and SDL has it from X. With no window manager, X carries out a window's own requests to move
// and size itself at once, but nobody acts on a request for full screen: SDL would then take the
// display's size for the window while X keeps it as it was, and the two would part. There the
// window moves and sizes itself to fill the display, and X tells SDL its size as it does for any
// other.
class FullScreen {
 public:
  // Shows a window that was made hidden, and full screen if it was made so.
  void show(SDL_Window* window);
  void toggle(SDL_Window* window);

 private:
  void fill(SDL_Window* window);
  void leave(SDL_Window* window);

  // Where the window was before it filled the display itself.
  std::optional<SDL_Rect> windowed_;
};

}  // namespace host
