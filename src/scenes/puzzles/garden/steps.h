// The steps of the garden's puzzle, in the order of play.
#pragma once

namespace sparkle::repair::garden {

enum Step {
  kStart = 1,
  kWipeBench = 2,
  kTakeGlue = 3,
  kGlueFirstCrack = 4,
  kGlueSecondCrack = 5,
  kGlueThirdCrack = 6,
  kGlued = 7,
  kBenchToolsLeave = 8,
  kPlaceBenchParts = 9,

  kTapHammock = 10,
  kOpenHammock = 11,
  kSetFirstNail = 12,
  kSetSecondNail = 13,
  kTakeHammer = 14,
  kStrikeFirstNail = 15,
  kStrikeSecondNail = 16,
  kHammockMended = 17,
  kHammockToolsLeave = 18,

  kTapStatue = 19,
  kOpenStatue = 20,
  kPlaceBodyParts = 21,
  kStatueMended = 22,
};

}  // namespace sparkle::repair::garden
