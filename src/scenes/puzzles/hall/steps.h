// The steps of the hall puzzle, in the order of play.
#pragma once

namespace sparkle::repair::hall {

enum Step {
  kOpenTelevision = 1,
  kBringTools = 2,
  kTakeScreenOff = 3,
  kFirstPlug = 4,
  kSecondPlug = 5,
  kFirstScrew = 12,
  kSecondScrew = 13,
  kTakeScrewdriver = 14,
  kTurnFirstScrew = 15,
  kTurnSecondScrew = 16,
  kScrewsTight = 17,
  kPutScreenOn = 18,
  kTelevisionMended = 19,

  kTapSpeaker = 20,
  kBringParts = 21,
  kPlaceParts = 22,
  kBringWelder = 23,
  kWeldCrack = 24,
  kLayNet = 25,
  kToolsLeave = 26,
  kSpeakerMended = 27,
};

}  // namespace sparkle::repair::hall
