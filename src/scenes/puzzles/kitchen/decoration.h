// The mended kitchen is decorated from three pages of thumbs: one lays the table, and two fill a
// basket with fruit.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair::kitchen {

class Decoration final : public RepairTask {
 public:
  Decoration(RepairFrame& frame, PanelItem& panel);

  void ToolTrue(int step) override;

 private:
  void layTable();
  // A page of fruits begins with the fruit `first`.
  void turnPage(int step, std::size_t first);
  void fillBasket(std::size_t first);

  PanelItem& panel_;
  std::deque<Tool> DecoThumbs;
  std::vector<Sprite*> DecoItems;
  Sprite& BasketBack;
  std::vector<Sprite*> BasketFruits;
};

}  // namespace sparkle::repair::kitchen
