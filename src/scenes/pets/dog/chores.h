// The mess and the tools that the dog's yard and the dog house have in common.
#pragma once

#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/tools.h"

namespace sparkle::dog {

inline constexpr int kHandZ = 10;
// The value of SceneStage that follows the wipe.
inline constexpr int kWallDone = 8;
// From the end of the wipe until the child's next turn.
inline constexpr Seconds kPauseAfterWall = 2.25s;

inline constexpr Vec2 kMudHints[] = {{239, 78}, {150, 93}, {150, 93}, {239, 78}, {104, 59}};
inline constexpr cleaning::Family kMud{.stem = "D_FloorDirt_",
                                       .z = cleaning::kFloorDirt.z,
                                       .hints = kMudHints,
                                       .burst = cleaning::kFloorDirt.burst};

inline constexpr Vec2 kPuddleHints[] = {{239, 85}, {192, 47}, {156, 55}, {186, 41}, {118, 29}};
constexpr cleaning::Family puddles(std::span<const cleaning::ItemRow> rows,
                                   std::string_view burst) {
  return {.stem = "D_FloorWater_",
          .scale = 0.5f,
          .z = cleaning::kFloorWater.z,
          .hints = kPuddleHints,
          .hintSizes = {.first = 2.f, .second = 1.8f},
          .burst = burst,
          .rows = rows};
}

inline constexpr cleaning::Tool kWallScrubber = [] {
  cleaning::Tool tool = cleaning::Towel;
  tool.picture = "Dirt_Remover.png";
  tool.leavesTo = Stretched{1940, 145};
  return tool;
}();

}  // namespace sparkle::dog
