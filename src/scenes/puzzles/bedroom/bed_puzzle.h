// The bedroom's repairs: the mirror is glued and pieced together, and the hanging lamp gets a new
// style and bulb.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/bedroom/mirror.h"
#include "scenes/puzzles/bedroom/zoomer.h"

namespace sparkle::repair::bedroom {

class BedPuzzle final : public RepairPuzzle {
 public:
  explicit BedPuzzle(Game& game);

 private:
  void start() override;

  Mirror mirror_{frame_};
  Zoomer zoomer_{frame_};
};

}  // namespace sparkle::repair::bedroom
