// Turns the mouse, its wheel, the touch screen and the back key into the director's fingers and
// keys.
#pragma once

#include <SDL.h>

#include "engine/director.h"

namespace host {

// The renderer has already taken the event's point from the window into the game's screen.
void deliverInput(const SDL_Event& event, engine::Director& director);

}  // namespace host
