// Thumbs that are tapped one by one in a fixed order, one step each, and what a tap may do to one.
#pragma once

#include <cstddef>
#include <deque>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

// The current step is the first thumb's turn. Each tap moves the step on by one and runs `effect`,
// and half a second later it is the next thumb's turn or, after the last, the step is presented.
void TapInOrder(std::deque<Tool>& thumbs, std::function<void(std::size_t thumb)> effect);

// Both tell when they will be over.

// The thumb comes back for a new page, growing out of nothing at `place`.
Seconds popUp(Tool& thumb, std::string_view picture, Place place);
// The thumb flies to its place on the mended thing, where it stays at `scale`.
Seconds flyTo(Tool& thumb, Place place, float scale);

}  // namespace sparkle::repair
