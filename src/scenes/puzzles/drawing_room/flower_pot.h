// The flower pot: five flowers go onto its bare stems, each onto its own outline, in any order.
#pragma once

#include <bitset>
#include <cstddef>
#include <deque>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair::drawing_room {

class FlowerPot final : public RepairTask {
 public:
  explicit FlowerPot(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  static constexpr std::size_t kFlowerCount = 5;

  void awaitTap();
  void open();
  void offerFlowers();
  void place(std::size_t flower);
  void takeBack(std::size_t flower);
  void close();

  CloseUpView view_;
  PanelItem FlowerPanel;
  Sprite& RoomFlowerPot;
  // Each shows while its flower is held or placed.
  std::vector<Sprite*> FlowerOutlines;
  std::deque<Tool> PanelFlowers;
  // Which flowers are placed.
  std::bitset<kFlowerCount> FlowerFlag;
};

}  // namespace sparkle::repair::drawing_room
