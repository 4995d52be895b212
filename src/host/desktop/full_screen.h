// Full screen, carried out by the window manager where it can, and by the window itself elsewhere.
#pragma once

#include <SDL.h>

#include <optional>

namespace host {

// The frame is drawn at, and taps are mapped from, the size that SDL has for the window. SDL learns
// it from X, except on a request for full screen, where SDL takes the display's size at once. If
// nobody carries the request out, because there is no window manager or one that knows nothing of
// full screen, X keeps the window as it was and the two sizes part. There the window moves and
// sizes itself to fill the display instead, which X, or the manager, carries out and reports as it
// does for any other window.
class FullScreen {
 public:
  // Shows a window that was made hidden and full screen, so that a manager could show it so at
  // once.
  void show(SDL_Window* window);
  // From the window to full screen, or back to where the window was.
  void toggle(SDL_Window* window);

 private:
  void fill(SDL_Window* window);
  void leave(SDL_Window* window);

  // Where the window was before it filled the display itself.
  std::optional<SDL_Rect> windowed_;
};

}  // namespace host
