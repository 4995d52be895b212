// The bathroom's mirror: sprayed, wiped, glued along two cracks and fitted with two pieces of
// glass.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/puzzles/bathroom/washing_tools.h"

namespace sparkle::repair::bathroom {

class Mirror final : public RepairTask {
 public:
  Mirror(RepairFrame& frame, PanelItem& panel, WashingTools& washing);

  void ToolTrue(int step) override;

 private:
  enum Crack { kUpper, kLower };

  void awaitTap();
  void open();
  void sprayDrops();
  void wipe();
  void bringGlue();
  void setTube();
  void awaitGlueTap(Crack crack, int nextStep);
  Seconds GlueTrace(Crack crack);
  void takeTubeBack();
  void placeGlass(Crack crack, int nextStep);
  void showMended();
  void sendToolsAway();
  void close();

  PanelItem& panel_;
  WashingTools& washing_;
  Sprite& roomMirror_;
  CloseUpView view_;
  Sprite& dirt_;
  // The two strokes of glue on each crack.
  std::array<std::vector<Sprite*>, 2> glueMarks_;
  std::vector<Spot> MirrorDrops;
  Tool tube_;
  std::deque<Tool> GlassPieces;
  Sprite& mirror_;
  std::array<Sprite*, 2> crackLines_{};
};

}  // namespace sparkle::repair::bathroom
