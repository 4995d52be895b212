// The kitchen's sink, which has lost its five fittings.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"

namespace sparkle::repair::kitchen {

class Sink final : public RepairTask {
 public:
  Sink(RepairFrame& frame, PanelItem& panel);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void open();
  void close();

  PanelItem& panel_;
  Sprite& RoomSink;
  CloseUpView view_;
  ThumbPlacement SinkNozzles;
};

}  // namespace sparkle::repair::kitchen
