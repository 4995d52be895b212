// The picture over the sofa: its four missing pieces rise from below, two at a time.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"

namespace sparkle::repair::living_room {

class PictureFrame final : public RepairTask {
 public:
  explicit PictureFrame(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void open();
  void placePieces();
  Seconds raisePair(std::size_t first, Seconds pause);
  void PuzzleComplt();
  void PuzzleComplt2();
  void close();

  Sprite& RoomFrame;
  CloseUpView view_;
  PanelItem FramePanel;
  ThumbPlacement FramePieces;
};

}  // namespace sparkle::repair::living_room
