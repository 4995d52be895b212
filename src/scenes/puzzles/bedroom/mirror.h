// The bedroom's mirror: glue on two cracks, then a shard on each.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/glue_drop.h"
#include "scenes/mechanics/repair/thumb_placement.h"

namespace sparkle::repair::bedroom {

class Mirror final : public RepairTask {
 public:
  explicit Mirror(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void FremView();
  void bringGlue();
  void glueFirstCrack();
  void glueSecondCrack();
  void glue(std::size_t crack, int settingStep, Callback set);
  void bringShards();
  void placeShards();
  void showMended();
  void close();

  Sprite& roomMirror_;
  CloseUpView view_;
  PanelItem panel_;
  Tool tube_;
  GlueDrop drop_;
  ThumbPlacement MirrorShards;
  // The marks of each crack. The first is the tube's target.
  std::vector<Sprite*> GlueSpots[2];
  Sprite& mirror_;
  // Around each crack's hole.
  Sprite* cracks_[2];
};

}  // namespace sparkle::repair::bedroom
