// The steps of the drawing room's puzzle, in the order of play.
#pragma once

namespace sparkle::repair::drawing_room {

enum Step {
  kOpenGuitar = 1,
  kWipeGuitar = 2,
  kWeldCracks = 3,
  kFitButtons = 4,
  kTapGuitar = 5,
  kToolsLeave = 6,
  // The guitar's view closes, and the flower pot waits for its tap.
  kBackInRoom = 7,
  kOpenFlowerPot = 8,
  kPlaceFlowers = 9,
  kFlowerPotFull = 10,
};

}  // namespace sparkle::repair::drawing_room
