#include "host/desktop/full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace host {
namespace {

// Whether a window manager takes the window's requests to move and size itself, or something
// other than X shows the window and so carries out full screen. A window manager is the one client
// that redirects what the root window's children ask for.
bool isManaged(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
  Display* display = system.info.x11.display;
  XWindowAttributes attributes{}, root{};
  if (!XGetWindowAttributes(display, system.info.x11.window, &attributes) ||
      !XGetWindowAttributes(display, attributes.root, &root)) {
    return true;
  }
  return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace

void FullScreen::show(SDL_Window* window) {
  const bool isFull = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (isFull && !isManaged(window)) {
    // Hidden, the window has not yet taken the display's size.
    SDL_SetWindowFullscreen(window, 0);
    fill(window);
  }
  SDL_ShowWindow(window);
}

void FullScreen::toggle(SDL_Window* window) {
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0) {
    SDL_SetWindowFullscreen(window, 0);
  } else if (windowed_) {
    leave(window);
  } else if (isManaged(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    fill(window);
  }
}

void FullScreen::fill(SDL_Window* window) {
  SDL_Rect display{};
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
  SDL_Rect& windowed = windowed_.emplace();
  SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
  SDL_GetWindowSize(window, &windowed.w, &windowed.h);
  SDL_SetWindowPosition(window, display.x, display.y);
  SDL_SetWindowSize(window, display.w, display.h);
  SDL_RaiseWindow(window);
}

void FullScreen::leave(SDL_Window* window) {
  SDL_SetWindowSize(window, windowed_->w, windowed_->h);
  SDL_SetWindowPosition(window, windowed_->x, windowed_->y);
  windowed_.reset();
}

}  // namespace host
