// The bathroom's repairs: the leaking wall, the dirty toilet and the broken mirror.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/bathroom/mirror.h"
#include "scenes/puzzles/bathroom/toilet.h"
#include "scenes/puzzles/bathroom/wall.h"

namespace sparkle::repair::bathroom {

class BathPuzzle final : public RepairPuzzle {
 public:
  explicit BathPuzzle(Game& game);

 private:
  void start() override;

  PanelItem panel_{*this, kToolPanel};
  WashingTools washing_{frame_};
  Wall wall_{frame_, panel_, washing_};
  Toilet toilet_{frame_, panel_};
  Mirror mirror_{frame_, panel_, washing_};
};

}  // namespace sparkle::repair::bathroom
