// The broken bench: it is wiped, glued in three places, and given back two slats and a leg.
#pragma once

#include <cstddef>
#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/thumb_placement.h"
#include "scenes/mechanics/repair/towel_and_glue.h"

namespace sparkle::repair::garden {

class Bench final : public RepairTask {
 public:
  explicit Bench(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void TeleView();
  void offerGlue();
  void offerCrack(std::size_t index);
  void moveTube(const Action& way);
  void putGlueBack();
  void sendToolsAway();
  void bringParts();
  void coverGlue(std::size_t part);
  void PuzzleComlt();
  void close();

  Sprite& RoomBench;
  CloseUpView view_;
  Sprite& BigBench;
  std::vector<Sprite*> BenchGlueMark;
  Sprite& BenchDirt;
  TowelAndGlue tools_;
  ThumbPlacement BenchPart;
};

}  // namespace sparkle::repair::garden
