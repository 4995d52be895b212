// The mess that most scenes share. A scene gives a family its own places: kCobwebs.of(kWebs).
#pragma once

#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::cleaning {

inline constexpr Vec2 kGarbageHint[] = {{68, 54}};
// A Family holds only a span of its marker points, which is why they are a named array that lives
// as long as the program.
inline constexpr Family kGarbagePieces{
    .stem = "Garbage_", .scale = 0.7f, .z = 10, .hints = kGarbageHint};

// One point for each picture, in the order of the numbers: the fourth item, FloorDirt_ 4, has its
// marker at {124, 130}. A sixth item would need a hint in its own row.
inline constexpr Vec2 kFloorDirtHints[] = {{164, 47}, {148, 47}, {164, 47}, {124, 130}, {207, 59}};
inline constexpr Family kFloorDirt{
    .stem = "FloorDirt_", .z = 6, .hints = kFloorDirtHints, .burst = kGoldStars};

inline constexpr Vec2 kFloorWaterHint[] = {{119, 32}};
// At z 8 the water lies over the dirt, which has 6.
inline constexpr Family kFloorWater{
    .stem = "FloorWater_", .z = 8, .hints = kFloorWaterHint, .burst = kBlueStars};

inline constexpr Vec2 kOutdoorDirtHints[] = {{239, 78}, {150, 93}, {150, 93}, {239, 78}, {104, 59}};
// Takes its stars from kFloorDirt, so a change there reaches the outdoor dirt too.
inline constexpr Family kOutdoorDirt{
    .stem = "D_FloorDirt_", .z = 6, .hints = kOutdoorDirtHints, .burst = kFloorDirt.burst};

inline constexpr Vec2 kOutdoorWaterHints[] = {
    {239, 85}, {192, 47}, {156, 55}, {186, 41}, {118, 29}};
// A marker is a child of its item and shrinks with it, so the smaller item has larger marker
// sizes: 0.5 times 2 and 1.8 gives 1 and 0.9, against 0.78 and 0.9 for a family with the default
// sizes.
inline constexpr Family kOutdoorWater{.stem = "D_FloorWater_",
                                      .scale = 0.5f,
                                      .z = 8,
                                      .hints = kOutdoorWaterHints,
                                      .hintSizes = {.first = 2, .second = 1.8f},
                                      .burst = kFloorWater.burst};

inline constexpr Vec2 kCobwebHint[] = {{72, 73}};
inline constexpr Family kCobwebs{
    .stem = "Spinder_", .z = 8, .hints = kCobwebHint, .burst = kPinkStars};

inline constexpr Vec2 kWallStainHints[] = {{81, 90},  {75, 103}, {170, 104}, {124, 189}, {124, 189},
                                           {75, 103}, {70, 81},  {167, 122}, {81, 90}};
// kLargeHints changes only the two pulse sizes, so a marker keeps the resting 1.5 until
// HintPulse() runs. At z 7 the stains lie under the cobwebs.
inline constexpr Family kWallStains{.stem = "WallDirt_",
                                    .z = 7,
                                    .hints = kWallStainHints,
                                    .hintSizes = kLargeHints,
                                    .burst = kGreenStars};

}  // namespace sparkle::cleaning
