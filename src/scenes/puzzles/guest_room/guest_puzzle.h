// The guest room's repairs: the picture, the table lamp and the wall clock.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/guest_room/clock.h"
#include "scenes/puzzles/guest_room/lamp.h"
#include "scenes/puzzles/guest_room/swap_jigsaw.h"

namespace sparkle {

class GuestPuzzle final : public repair::RepairPuzzle {
 public:
  explicit GuestPuzzle(Game& game);

 private:
  void start() override;

  repair::guest_room::SwapJigsaw jigsaw_{frame_};
  repair::LampRepair lamp_{frame_, repair::guest_room::kLamp};
  repair::guest_room::Clock clock_{frame_};
};

}  // namespace sparkle
