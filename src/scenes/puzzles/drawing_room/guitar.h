// The guitar: its dirt is wiped off, its two cracks are welded, four tuning buttons fly to their
// pegs, and a tap makes it as good as new.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/welder_tool.h"

namespace sparkle::repair::drawing_room {

class Guitar final : public RepairTask {
 public:
  explicit Guitar(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  Spot addCrack(const Prop& crack, Vec2 hintAt);
  Callback retire(Tool& tool, int nextStep);

  void open();
  void wipe();
  void weldCracks();
  void offerButtons();
  void sendToPeg(std::size_t button);
  void buttonLanded();
  void awaitTap();
  void makeNew();
  void sendToolsAway();
  void close();

  Sprite& RoomGuitar;
  PanelItem GuitarPanel;
  CloseUpView view_;
  Sprite& RepairedGuitar;
  Sprite& BrokenGuitar;
  Sprite& GuitarDirt;
  std::vector<Spot> GuitarCracks;
  Tool towel_;
  WelderTool welder_;
  std::deque<Tool> TuningButtons;
};

}  // namespace sparkle::repair::drawing_room
