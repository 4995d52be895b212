// The bathroom's toilet: its insects are sprayed, four layers of dirt scrubbed, and it is flushed.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/mechanics/repair/spraying.h"

namespace sparkle::repair::bathroom {

// It gives off a mist while it is held.
class InsectSpray final : public Tool {
 public:
  explicit InsectSpray(RepairFrame& frame);

  void ToolPick() override;
  void ReturnToPanel() override;

 private:
  Sprite& mist_;
};

class Toilet final : public RepairTask {
 public:
  Toilet(RepairFrame& frame, PanelItem& panel);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void open();
  void sprayInsects();
  void scrubDirt();
  void scrubDarkStain();
  void swapTools();
  void pourCleaner();
  void scrubFoam();
  void scrub(Tool& tool, Rubbing rubbing);
  void setWaterCleaner();
  void awaitFlush();
  void flush();
  void takeWaterCleanerBack();
  void sendToolsAway();
  void close();

  PanelItem& panel_;
  Sprite& roomToilet_;
  CloseUpView view_;
  // The layers of ToiletDirt, from the bottom up.
  Sprite& bowlWater_;
  Sprite& stain_;
  Sprite& foam_;
  Sprite& darkStain_;
  Sprite& dirt_;
  std::vector<Spot> insects_;
  InsectSpray insectSpray_;
  Tool dirtRemover_;
  Tool darkRemover_;
  Tool toiletCleaner_;
  Tool liquidRemover_;
  Tool waterCleaner_;
};

}  // namespace sparkle::repair::bathroom
