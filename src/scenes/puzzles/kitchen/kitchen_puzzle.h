// The kitchen's repairs: the wall, the sink and the lamp. Then the table is laid.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/kitchen/decoration.h"
#include "scenes/puzzles/kitchen/lamp.h"
#include "scenes/puzzles/kitchen/sink.h"
#include "scenes/puzzles/kitchen/wall.h"

namespace sparkle {

class KitchenPuzzle final : public repair::RepairPuzzle {
 public:
  explicit KitchenPuzzle(Game& game);

 private:
  void start() override;

  repair::PanelItem panel_{*this, repair::kToolPanel};
  repair::kitchen::Wall wall_{frame_, panel_};
  repair::LampRepair lamp_{frame_, repair::kitchen::kLamp};
  repair::kitchen::Sink sink_{frame_, panel_};
  repair::kitchen::Decoration decoration_{frame_, panel_};
};

}  // namespace sparkle
