// The kitchen's broken wall: five tiles go in, and two coats over them.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"
#include "scenes/mechanics/repair/wall_coats.h"

namespace sparkle::repair::kitchen {

class Wall final : public RepairTask {
 public:
  Wall(RepairFrame& frame, PanelItem& panel);

  void ToolTrue(int step) override;

 private:
  void open();
  void close();

  PanelItem& panel_;
  Sprite& BrokenWall;
  CloseUpView view_;
  ThumbPlacement WallTiles;
  WallCoats coats_;
};

}  // namespace sparkle::repair::kitchen
