// The steps of the toy room's puzzle, in the order of play.
#pragma once

namespace sparkle::repair::toy_room {

enum Step {
  kStart = 1,
  kPlaceButton = 2,
  kTapTear = 3,
  // Steps 16 to 20 are the sewing's.
  kJokerMended = 21,

  kTapRobot = 22,
  kOpenRobot = 23,
  kTapEar = 24,
  kWeldLeftHand = 25,
  kTapLeftHand = 26,
  kFitRightHand = 27,
  kSetFirstScrew = 28,
  kTakeHammer = 29,
  kStrikeFirstScrew = 30,
  kFirstScrewDriven = 31,
  kSetSecondScrew = 38,
  kTakeHammerAgain = 39,
  kStrikeSecondScrew = 40,
  kSecondScrewDriven = 41,
  kTapHeart = 92,
  kJoinFirstWire = 910,
  kJoinSecondWire = 911,
  kJoinThirdWire = 922,
  kRewired = 933,

  kTapCar = 51,
  kSprayCar = 52,
  kWipeCar = 53,
  kCarClean = 54,
};

}  // namespace sparkle::repair::toy_room
