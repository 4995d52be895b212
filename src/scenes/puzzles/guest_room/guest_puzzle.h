// The guest room's repairs: the picture, the table lamp and the wall clock.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/guest_room/clock.h"
#include "scenes/puzzles/guest_room/lamp.h"
#include "scenes/puzzles/guest_room/swap_jigsaw.h"

namespace sparkle::repair::guest_room {

class GuestPuzzle final : public RepairPuzzle {
 public:
  explicit GuestPuzzle(Game& game);

 private:
  void start() override;

  SwapJigsaw jigsaw_{frame_};
  LampRepair lamp_{frame_, kLamp};
  Clock clock_{frame_};
};

}  // namespace sparkle::repair::guest_room
