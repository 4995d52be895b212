// The bathroom's repairs: the leaking wall, the dirty toilet and the broken mirror.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/bathroom/mirror.h"
#include "scenes/puzzles/bathroom/toilet.h"
#include "scenes/puzzles/bathroom/wall.h"

namespace sparkle {

class BathPuzzle final : public repair::RepairPuzzle {
 public:
  explicit BathPuzzle(Game& game);

 private:
  void start() override;

  repair::PanelItem panel_{*this, repair::kToolPanel};
  repair::bathroom::WashingTools washing_{frame_};
  repair::bathroom::Wall wall_{frame_, panel_, washing_};
  repair::bathroom::Toilet toilet_{frame_, panel_};
  repair::bathroom::Mirror mirror_{frame_, panel_, washing_};
};

}  // namespace sparkle
