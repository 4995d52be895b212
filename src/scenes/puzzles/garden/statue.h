// The stone elephant, which gets back a leg, its tail and its trunk.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"

namespace sparkle::repair::garden {

class Statue final : public RepairTask {
 public:
  explicit Statue(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void bringParts();
  void offerParts();
  void PuzzleComlt();
  void close();

  Sprite& RoomStatue;
  CloseUpView view_;
  Sprite& BigStatue;
  PanelItem panel_;
  ThumbPlacement BodyPart;
};

}  // namespace sparkle::repair::garden
