// The stuffed clown: he gets a new button, and then lies down to have his tear sewn.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/sewing_repair.h"

namespace sparkle::repair::toy_room {

class Joker final : public RepairTask {
 public:
  explicit Joker(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void TeleView();
  void sewButtonOn();
  void awaitTapOnTear();
  void layDown();
  void sendToolsAway();
  void sitUp();
  void close();

  Sprite& roomJoker_;
  CloseUpView tableView_;
  Sprite& buttonSpot_;
  Sprite& smallTear_;
  PanelItem panel_;
  CloseUpView sewingView_;
  Tool button_;
  SewingRepair sewing_;
};

}  // namespace sparkle::repair::toy_room
