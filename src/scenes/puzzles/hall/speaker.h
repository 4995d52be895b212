// The hall's speaker: four parts go onto their outlines, the crack is welded, and the net goes on.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"
#include "scenes/mechanics/repair/welder_tool.h"

namespace sparkle::repair::hall {

class Speaker final : public RepairTask {
 public:
  explicit Speaker(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void bringParts();
  void placeParts();
  void bringWelder();
  void weldCrack();
  void layNet();
  void sendToolsAway();
  void close();

  Sprite& roomSpeaker_;
  PanelItem panel_;
  CloseUpView view_;
  // One for each part. It shows until that part is in.
  std::vector<Sprite*> outlines_;
  ThumbPlacement parts_;
  Sprite& WeldCrack;
  Tool net_;
  Sprite& NetTarget;
  WelderTool welder_;
};

}  // namespace sparkle::repair::hall
