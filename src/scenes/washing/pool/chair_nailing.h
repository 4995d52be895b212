// The poolside chair: sprayed, wiped and nailed together again in a close-up.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/spraying.h"
#include "scenes/mechanics/repair/tap_animation.h"

namespace sparkle::pool {

// A repair task driven by step numbers: ToolTrue is handed the step, and steps.h sets aside 17 to
// 30 for the chair, between the tiles and the pool.
class ChairNailing final : public repair::RepairTask {
 public:
  explicit ChairNailing(repair::RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  // A corner of the seat.
  struct Joint {
    // Plain pointers, so copying or dropping a Joint leaves its sprites as they are.
    Sprite* crack;
    Sprite* mark;
    Sprite* nail;
  };

  std::vector<repair::Spot> addDrops();
  std::vector<Joint> addJoints();

  void awaitTap();
  void openChairView();
  void sprayChair();
  void wipeChair();
  void bringNails();
  // steps.h numbers the four nails 21 to 24, and their hammering 26 to 29.
  void offerNail(int nail);
  void offerHammerAt(int nail);
  void putToolsAway();
  void closeChairView();

  Sprite& chair_;

  repair::CloseUpView view_;
  Sprite& dirt_;
  std::vector<repair::Spot> drops_;
  std::vector<Joint> joints_;

  repair::PanelItem panel_;
  repair::WaterSpray spray_;
  repair::Tool towel_;
  repair::Tool nailBox_;
  repair::TapTool hammer_;
};

}  // namespace sparkle::pool
