// What the dog's yard and the dog house have in common.
#pragma once

#include "scenes/mechanics/cleaning/tools.h"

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

}  // namespace sparkle::dog
