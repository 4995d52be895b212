// The steps of the living room's puzzle, in the order of play.
#pragma once

namespace sparkle::repair::living_room {

enum Step {
  kStart = 1,
  kWipePhone = 2,
  kGlueCrack = 3,
  kGlueSets = 5,
  // One step for each of the five keys.
  kTapFirstKey = 6,
  kKeysInPlace = 11,
  kPhoneMended = 12,

  kTapPillow = 13,
  kTapTear = 14,
  kBringSewingTools = 15,
  // Steps 16 to 20 are the sewing's.
  kPillowMended = 21,

  kTapFrame = 22,
  kBringPieces = 24,
  kPlacePieces = 25,
  kFrameMended = 26,
};

}  // namespace sparkle::repair::living_room
