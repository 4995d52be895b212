// A lamp in the room, which lights up once its three wires are joined in a close-up.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/wire_pairing.h"

namespace sparkle::repair {

struct LampSpec {
  Prop inRoom;
  std::string_view lit;
  // The step at which the lamp may be tapped, and the hand that comes `hintPause` into it.
  int tapStep;
  Hint hint;
  Seconds hintPause;
  // The close-up: its background, and the open box that the wires run through.
  std::string_view background;
  std::string_view box;
};

// It ends on the wiring's closing step.
class LampRepair final : public RepairTask {
 public:
  LampRepair(RepairFrame& frame, const LampSpec& design);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void LampView();
  void lightUp();

  LampSpec design_;
  Sprite& RoomLamp;
  CloseUpView LampCloseUp;
  WirePairing wires_;
};

}  // namespace sparkle::repair
