// The pool itself: drained with the pump, scrubbed, and filled again. The balloons follow.
#pragma once

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::pool {

class PoolRefill final : public repair::RepairTask {
 public:
  PoolRefill(repair::RepairFrame& frame, HintHand& SweepHand);

  void ToolTrue(int step) override;

 private:
  // While it waits the hand points at it; while it is held the SweepHand shows the stroke.
  class DirtRemover final : public repair::Tool {
   public:
    DirtRemover(repair::RepairFrame& frame, HintHand& SweepHand);

    void ToolPick() override;
    void ReturnToPanel() override;

    HintHand& SweepHand;
  };

  void offerSwitch(float x, repair::Callback pressed);
  void drain();
  void bringRemover();
  void scrub();
  void awaitSwitchOn();
  void letWaterIn();
  void fillUp();

  Sprite& water_;
  Sprite& backDirt_;
  Sprite& frontDirt_;
  DirtRemover remover_;
};

}  // namespace sparkle::pool
