// The hammock, whose wooden bar has split: two nails are set on it and hammered in.
#pragma once

#include <array>
#include <cstddef>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/tap_animation.h"

namespace sparkle::repair::garden {

class Hammock final : public RepairTask {
 public:
  explicit Hammock(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void bringTools();
  void setNail(std::size_t index);
  void strike(std::size_t index);
  void putHammerBack();
  void sendToolsAway();
  void close();

  Sprite& RoomHammock;
  CloseUpView view_;
  PanelItem panel_;
  Sprite& HammockWood;
  std::array<Sprite*, 2> NailMarker;
  std::array<Sprite*, 2> Nail;
  Tool ScrewTool;
  TapTool hammer_;
};

}  // namespace sparkle::repair::garden
