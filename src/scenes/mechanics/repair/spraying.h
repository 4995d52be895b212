// Spraying several spots, in any order and one to a move. The lift after the last ends the job.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/tool.h"
#include "scenes/mechanics/spray_trigger.h"

namespace sparkle::repair {

// The spray bottle, whose trigger is squeezed whenever it works.
class WaterSpray final : public Tool {
 public:
  WaterSpray(RepairFrame& frame, Place slot, int z, const Grip& grip, Vec2 parking = kOffToTheRight,
             Pulse pulse = {});

  void work(bool isOnTarget) override;

 private:
  SprayTrigger trigger_;
};

struct Spot {
  Sprite* sprite;
  // Shows while the tool is held and the spot is still to do.
  Sprite* marker = nullptr;
  // The size to which a drop of water grows.
  float wetScale = 0.6f;
};

// For the towel that wipes them off again.
std::vector<Sprite*> spritesOf(const std::vector<Spot>& spots);

struct Spraying {
  int code;
  std::vector<Spot> spots;
  std::optional<Hint> hint{};
  // What becomes of a sprayed spot, if it is no drop of water that appears.
  std::function<void(Sprite&)> sprayed{};
  Callback done{};
};

void spray(Tool& tool, Spraying spraying);

}  // namespace sparkle::repair
