// The toy room's repairs: the stuffed clown is sewn, the robot is put together and rewired, and the
// car is washed.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/toy_room/car.h"
#include "scenes/puzzles/toy_room/joker.h"
#include "scenes/puzzles/toy_room/robot.h"

namespace sparkle {

class ToyPuzzle final : public repair::RepairPuzzle {
 public:
  explicit ToyPuzzle(Game& game);

 private:
  void start() override;

  repair::toy_room::Joker joker_{frame_};
  repair::toy_room::Robot robot_{frame_};
  repair::toy_room::Car car_{frame_};
};

}  // namespace sparkle
