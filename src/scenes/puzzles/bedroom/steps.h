// The steps of the bedroom puzzle, in the order of play.
#pragma once

namespace sparkle::repair::bedroom {

enum Step {
  kStart = 1,
  kBringGlue = 2,
  kGlueFirstCrack = 3,
  kFirstGlueSets = 5,
  kGlueSecondCrack = 6,
  kBringShards = 24,
  kPlaceShards = 25,
  kMirrorMended = 26,

  kTapZoomer = 27,
  kChooseStyle = 28,
  kChooseBulb = 29,
  kChoicesLeave = 30,
  kZoomerDone = 31,
};

}  // namespace sparkle::repair::bedroom
