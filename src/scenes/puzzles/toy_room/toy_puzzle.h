// The toy room's repairs: the stuffed clown is sewn, the robot is put together and rewired, and the
// car is washed.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/toy_room/car.h"
#include "scenes/puzzles/toy_room/joker.h"
#include "scenes/puzzles/toy_room/robot.h"

namespace sparkle::repair::toy_room {

class ToyPuzzle final : public RepairPuzzle {
 public:
  explicit ToyPuzzle(Game& game);

 private:
  void start() override;

  Joker joker_{frame_};
  Robot robot_{frame_};
  Car car_{frame_};
};

}  // namespace sparkle::repair::toy_room
