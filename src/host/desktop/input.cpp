#include "host/desktop/input.h"

#include <limits>

namespace host {
namespace {

constexpr engine::FingerId kMouse = std::numeric_limits<engine::FingerId>::min();
// How far a notch of a mouse wheel drags, as a share of the window's width.
constexpr float kNotch = 1.f / 12;

engine::Vec2 pointOf(const auto& mouse) {
  return {static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
}

// SDL echoes every touch as a mouse event.
bool isEcho(const auto& mouse) { return mouse.which == SDL_TOUCH_MOUSEID; }

void deliverButton(const SDL_MouseButtonEvent& mouse, engine::Director& director) {
  if (isEcho(mouse) || mouse.button != SDL_BUTTON_LEFT) return;
  if (mouse.type == SDL_MOUSEBUTTONDOWN) {
    director.fingerDown(kMouse, pointOf(mouse));
  } else {
    director.fingerUp(kMouse);
  }
}

void deliverTouch(const SDL_TouchFingerEvent& touch, engine::Director& director) {
  const engine::Size screen = director.windowSize();
  const engine::Vec2 point{touch.x * screen.width, touch.y * screen.height};
  // A touch on the black bars beside the screen arrives clamped to its edge.
  const bool onScreen = touch.x > 0 && touch.x < 1 && touch.y > 0 && touch.y < 1;
  if (touch.type == SDL_FINGERMOTION) {
    director.fingerMoved(touch.fingerId, point);
  } else if (touch.type == SDL_FINGERUP) {
    director.fingerUp(touch.fingerId);
  } else if (onScreen) {
    director.fingerDown(touch.fingerId, point);
  }
}

// Turned down, or swiped to the right, a wheel brings in what lies to the right, as a finger that
// drags to the left does. A touchpad gives notches in parts.
void deliverWheel(const SDL_MouseWheelEvent& wheel, engine::Director& director) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  const float turn = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
  const float notches = turn * (wheel.preciseY - wheel.preciseX);
  // Unlike the other mouse events, this one keeps its point in the window's pixels.
  engine::Vec2 point{static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)};
  SDL_Window* window = SDL_GetWindowFromID(wheel.windowID);
  if (SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr) {
    SDL_RenderWindowToLogical(renderer, wheel.mouseX, wheel.mouseY, &point.x, &point.y);
  }
  director.scrollWheel(point, notches * kNotch * director.windowSize().width);
}

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

void deliverInput(const SDL_Event& event, engine::Director& director) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: deliverButton(event.button, director); break;
    case SDL_MOUSEMOTION:
      if (!isEcho(event.motion)) director.fingerMoved(kMouse, pointOf(event.motion));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: deliverTouch(event.tfinger, director); break;
    case SDL_MOUSEWHEEL: deliverWheel(event.wheel, director); break;
    case SDL_KEYUP:
      if (isBackKey(event.key.keysym.sym)) director.keyReleased(engine::kBackKey);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) director.liftFinger();
      break;
    default: break;
  }
}

}  // namespace host
