// The muddy toy car: it is sprayed in eight places and wiped clean.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/spraying.h"

namespace sparkle::repair::toy_room {

class Car final : public RepairTask {
 public:
  explicit Car(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void TeleView();
  void sprayMud();
  void wipe();
  Callback thenCelebrate(int nextStep);
  void sendToolsAway();
  void close();

  Sprite& roomCar_;
  CloseUpView view_;
  Sprite& dirt_;
  std::vector<Spot> drops_;
  PanelItem panel_;
  WaterSpray spray_;
  Tool towel_;
};

}  // namespace sparkle::repair::toy_room
