// The kitchen's repairs: the wall, the sink and the lamp. Then the table is laid.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/kitchen/decoration.h"
#include "scenes/puzzles/kitchen/lamp.h"
#include "scenes/puzzles/kitchen/sink.h"
#include "scenes/puzzles/kitchen/wall.h"

namespace sparkle::repair::kitchen {

class KitchenPuzzle final : public RepairPuzzle {
 public:
  explicit KitchenPuzzle(Game& game);

 private:
  void start() override;

  PanelItem panel_{*this, kToolPanel};
  Wall wall_{frame_, panel_};
  LampRepair lamp_{frame_, kLamp};
  Sink sink_{frame_, panel_};
  Decoration decoration_{frame_, panel_};
};

}  // namespace sparkle::repair::kitchen
