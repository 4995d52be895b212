// The pool's last stage, in which the repair frame takes over from the cleaning stages.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"
#include "scenes/washing/pool/chair_nailing.h"
#include "scenes/washing/pool/pool_refill.h"
#include "scenes/washing/pool/steps.h"
#include "scenes/washing/pool/tile_repair.h"

namespace sparkle::pool {

// To the scene this is one stage, opening at kTapCrack, but inside it three tasks share a frame
// and pass through the steps of steps.h. Touches go straight to the frame.
class Repairs final : public cleaning::Stage {
 public:
  Repairs(cleaning::CleaningScene& scene, HintHand& SweepHand)
      : Stage(scene, kTapCrack),
        frame_(scene, scene.hand),
        tiles_(frame_),
        chair_(frame_),
        refill_(frame_, SweepHand) {}

  void arm() override { frame_.ToolTrue(); }
  void pick() override { frame_.pick(); }
  void move(Vec2 finger) override { frame_.touchMoved(finger); }
  void lift() override { frame_.touchEnded(); }

  const repair::RepairFrame& frame() const { return frame_; }

 private:
  // Must stay ahead of the tasks: members are built in this order, and the tasks are constructed
  // with a reference to the frame.
  repair::RepairFrame frame_;
  TileRepair tiles_;
  ChairNailing chair_;
  PoolRefill refill_;
};

}  // namespace sparkle::pool
