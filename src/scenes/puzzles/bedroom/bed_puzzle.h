// The bedroom's repairs: the mirror is glued and pieced together, and the hanging lamp gets a new
// style and bulb.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/bedroom/mirror.h"
#include "scenes/puzzles/bedroom/zoomer.h"

namespace sparkle {

class BedPuzzle final : public repair::RepairPuzzle {
 public:
  explicit BedPuzzle(Game& game);

 private:
  void start() override;

  repair::bedroom::Mirror mirror_{frame_};
  repair::bedroom::Zoomer zoomer_{frame_};
};

}  // namespace sparkle
