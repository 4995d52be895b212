// The hall's repairs: the television is wired, screwed together and given a new screen, and the
// speaker is fitted with parts, welded and covered.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/hall/speaker.h"
#include "scenes/puzzles/hall/television.h"

namespace sparkle {

class HallPuzzle final : public repair::RepairPuzzle {
 public:
  explicit HallPuzzle(Game& game);

 private:
  void start() override;

  repair::hall::Television television_{frame_};
  repair::hall::Speaker speaker_{frame_};
};

}  // namespace sparkle
