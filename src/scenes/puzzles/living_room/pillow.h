// The pillow on the sofa: its tear opens at a tap, and is then sewn.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/sewing_repair.h"

namespace sparkle::repair::living_room {

class Pillow final : public RepairTask {
 public:
  explicit Pillow(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void open();
  void bringTools();
  void sendToolsAway();
  void close();

  Sprite& RoomPillow;
  CloseUpView view_;
  PanelItem panel_;
  SewingRepair sewing_;
};

}  // namespace sparkle::repair::living_room
