#include "host/desktop/full_screen.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>

namespace host {
namespace {

// Whether the manager of the window's screen says that it carries out full screen.
bool saysItDoesFullScreen(Display* display, Window root) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  constexpr long kMostAtoms = 1 << 16;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool isRead = XGetWindowProperty(display, root, supported, 0, kMostAtoms, False, XA_ATOM,
                                         &type, &format, &count, &left, &data) == Success;
  bool says = false;
  if (isRead && type == XA_ATOM && format == 32 && data) {
    // Xlib hands 32-bit items over as longs.
    const std::span atoms(reinterpret_cast<const Atom*>(data), count);
    says = std::ranges::find(atoms, fullScreen) != atoms.end();
  }
  if (data) XFree(data);
  return says;
}

// Whether something other than the window carries out its request for full screen. On X, that is a
// window manager, the one client that redirects what the root window's children ask for, and only
// if it says so: the word it left on the root window may outlive it. Elsewhere it is whatever shows
// the window.
bool isFullScreenCarriedOut(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;
  Display* display = system.info.x11.display;
  XWindowAttributes attributes{}, root{};
  if (!XGetWindowAttributes(display, system.info.x11.window, &attributes) ||
      !XGetWindowAttributes(display, attributes.root, &root)) {
    return true;
  }
  return (root.all_event_masks & SubstructureRedirectMask) != 0 &&
         saysItDoesFullScreen(display, attributes.root);
}

}  // namespace

void FullScreen::show(SDL_Window* window) {
  // Still hidden, the window keeps the size that X has for it if the flag goes now.
  if (!isFullScreenCarriedOut(window)) {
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
  } else if (isFullScreenCarriedOut(window)) {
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
  // Over the other windows, as a manager's full screen would be.
  SDL_RaiseWindow(window);
}

void FullScreen::leave(SDL_Window* window) {
  SDL_SetWindowSize(window, windowed_->w, windowed_->h);
  SDL_SetWindowPosition(window, windowed_->x, windowed_->y);
  windowed_.reset();
}

}  // namespace host
