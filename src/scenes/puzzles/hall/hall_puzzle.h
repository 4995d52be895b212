// The hall's repairs: the television is wired, screwed together and given a new screen, and the
// speaker is fitted with parts, welded and covered.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/hall/speaker.h"
#include "scenes/puzzles/hall/television.h"

namespace sparkle::repair::hall {

class HallPuzzle final : public RepairPuzzle {
 public:
  explicit HallPuzzle(Game& game);

 private:
  void start() override;

  Television television_{frame_};
  Speaker speaker_{frame_};
};

}  // namespace sparkle::repair::hall
