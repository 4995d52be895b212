// The garden's repairs: the bench is wiped and glued, the hammock is nailed, and the statue is put
// together.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/garden/bench.h"
#include "scenes/puzzles/garden/hammock.h"
#include "scenes/puzzles/garden/statue.h"

namespace sparkle {

class GardenPuzzle final : public repair::RepairPuzzle {
 public:
  explicit GardenPuzzle(Game& game);

 private:
  void start() override;

  repair::garden::Bench bench_{frame_};
  repair::garden::Hammock hammock_{frame_};
  repair::garden::Statue statue_{frame_};
};

}  // namespace sparkle
