// The steps of the bathroom puzzle, in the order of play. The wall's coats have steps of their own.
#pragma once

#include "scenes/mechanics/repair/wall_coats.h"

namespace sparkle::repair::bathroom {

enum Step {
  kOpenWall = 20,
  kSprayWall = 21,
  kWipeWall = 22,
  kWallToolsLeave = 23,
  kBringTiles = 24,
  kPlaceTiles = 25,

  kTapToilet = kWallMended,
  kOpenToilet = 2,
  kSprayInsects = 3,
  kScrubDirt = 4,
  kScrubDarkStain = 5,
  kSwapToiletTools = 6,
  kPourCleaner = 7,
  kScrubFoam = 8,
  kSetWaterCleaner = 9,
  kFlush = 10,
  kFlushed = 11,
  kToiletToolsLeave = 12,
  kToiletClean = 13,

  kTapMirror = kToiletClean,
  kOpenMirror = 14,
  kSprayMirror = 15,
  kWipeMirror = 16,
  kBringGlue = 17,
  kSetTube = 18,
  kGlueUpperCrack = 19,
  kGlueLowerCrack = 220,
  kGlued = 221,
  kPlaceUpperGlass = 222,
  kPlaceLowerGlass = 223,
  kMirrorToolsLeave = 224,
  kMirrorMended = 225,
};

}  // namespace sparkle::repair::bathroom
