// The steps of the guest room's puzzle, in the order of play. The lamp's wires have steps of their
// own.
#pragma once

#include "scenes/mechanics/repair/wire_pairing.h"

namespace sparkle::repair::guest_room {

enum Step {
  kSwapPieces = 1,
  kPictureMended = 2,

  kTapLamp = kPictureMended,
  kLampMended = Wiring{}.closingStep,

  kTapClock = kLampMended,
  kPlaceClockParts = 34,
  kClockMended = 35,
};

}  // namespace sparkle::repair::guest_room
