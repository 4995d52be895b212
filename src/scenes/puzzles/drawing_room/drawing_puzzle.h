// The drawing room's repairs: the guitar is wiped, welded and given its tuning buttons, and the
// flower pot gets five flowers.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/drawing_room/flower_pot.h"
#include "scenes/puzzles/drawing_room/guitar.h"

namespace sparkle::repair::drawing_room {

class DrawingPuzzle final : public RepairPuzzle {
 public:
  explicit DrawingPuzzle(Game& game);

 private:
  void start() override;

  Guitar guitar_{frame_};
  FlowerPot flowerPot_{frame_};
};

}  // namespace sparkle::repair::drawing_room
