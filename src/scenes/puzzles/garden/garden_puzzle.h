// The garden's repairs: the bench is wiped and glued, the hammock is nailed, and the statue is put
// together.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/garden/bench.h"
#include "scenes/puzzles/garden/hammock.h"
#include "scenes/puzzles/garden/statue.h"

namespace sparkle::repair::garden {

class GardenPuzzle final : public RepairPuzzle {
 public:
  explicit GardenPuzzle(Game& game);

 private:
  void start() override;

  Bench bench_{frame_};
  Hammock hammock_{frame_};
  Statue statue_{frame_};
};

}  // namespace sparkle::repair::garden
