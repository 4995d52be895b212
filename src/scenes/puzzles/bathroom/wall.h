// The bathroom's leaking wall: sprayed, wiped, tiled and coated.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"
#include "scenes/mechanics/repair/wall_coats.h"
#include "scenes/puzzles/bathroom/washing_tools.h"

namespace sparkle::repair::bathroom {

// Works the wall's steps from kOpenWall to kWallMended, which is also the step that sets the
// toilet waiting for its tap.
class Wall final : public RepairTask {
 public:
  Wall(RepairFrame& frame, PanelItem& panel, WashingTools& washing);

  void ToolTrue(int step) override;

 private:
  void FremView();
  void soak();
  void wipe();
  void bringTiles();
  void placeTiles();
  void close();

  PanelItem& panel_;
  WashingTools& washing_;
  Sprite& brokenPatch_;
  // Has to stay above WallFrame and WallDirt: members are initialised in this order, and both are
  // added to the view.
  CloseUpView view_;
  Sprite& WallFrame;
  Sprite& WallDirt;
  std::vector<Sprite*> LeakDrops;
  ThumbPlacement tiles_;
  WallCoats coats_;
};

}  // namespace sparkle::repair::bathroom
