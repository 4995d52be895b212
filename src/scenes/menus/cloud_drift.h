// The three clouds that drift across the top of the menus.
#pragma once

#include <array>

#include "scenes/kit/screen.h"

namespace sparkle::menus {

// Adds the clouds at `z`, sets them drifting for ever, and returns them for the scene to shade.
std::array<Sprite*, 3> CloudDrift(Screen& screen, int z);

}  // namespace sparkle::menus
