// The kitchen's lamp, which lights up once its three wires are joined.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/wire_pairing.h"

namespace sparkle::repair::kitchen {

class Lamp final : public RepairTask {
 public:
  explicit Lamp(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void invite();
  void LampView();
  void lightUp();

  Sprite& RoomLamp;
  CloseUpView LampCloseUp;
  WirePairing wires_;
};

}  // namespace sparkle::repair::kitchen
