// The guest room's wall clock, which gets back its numbers, its hands and their cap.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair::guest_room {

class Clock final : public RepairTask {
 public:
  explicit Clock(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void WatchView();
  void offer(std::size_t part);
  void ParticalCleanStars(std::size_t part);
  void setGoing();

  Sprite& wallClock_;
  CloseUpView view_;
  PanelItem panel_;
  std::deque<Tool> parts_;
  // Each part's picture at its place on the face.
  std::vector<Sprite*> targets_;
};

}  // namespace sparkle::repair::guest_room
