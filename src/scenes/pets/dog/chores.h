// What the dog's yard and the dog house have in common.
#pragma once

#include "scenes/mechanics/cleaning/tools.h"
#include "scenes/mechanics/cleaning/wall.h"

namespace sparkle::dog {

inline constexpr int kHandZ = 10;
// The value of SceneStage that follows the wipe.
inline constexpr int kWallDone = 8;
// From the end of the wipe until the child's next turn.
inline constexpr Seconds kPauseAfterWall = 2.25s;

inline constexpr cleaning::ToolRow kWallScrubber = [] {
  cleaning::ToolRow tool = cleaning::Towel;
  tool.picture = "Dirt_Remover.png";
  tool.leavesTo = Stretched{1940, 145};
  return tool;
}();

// The wall is clean once its first stain is wiped: the small stains on it, sprayed but never wiped,
// go with it.
inline void hideSmallStains(const cleaning::Wall& wall) {
  for (std::size_t stain = 1; stain < wall.stains.size(); ++stain) wall.stains[stain].sprite.hide();
}

}  // namespace sparkle::dog
