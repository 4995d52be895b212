// The welder, which sparks while its tip is on a crack. A crack on the meter is rubbed with it like
// any surface; small ones are welded with `weld`.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/spraying.h"

namespace sparkle::repair {

constexpr ToolSpec welderAt(Place slot, int z) {
  return {.panel = {.picture = "Velder.png",
                    .at = slot,
                    .scale = 0.5f,
                    .z = z,
                    .anchor = {0.75f, 0.25f}},
          .grip = {.tip = Tip{.offset = {-90, 80}, .scale = 0.2f}},
          .pulse = {.first = 0.6f, .second = 0.5f}};
}

class WelderTool final : public Tool {
 public:
  // `design` starts from welderAt.
  WelderTool(RepairFrame& frame, const ToolSpec& design);

  void work(bool isOnTarget) override { WeldSpark.setVisible(isOnTarget); }

 private:
  Sprite& WeldSpark;
};

// Five hits close a crack. Of two under the tip only the first is welded.
struct Welding {
  int code;
  std::vector<Spot> cracks;
  Callback done{};
};

void weld(Tool& welder, Welding welding);

}  // namespace sparkle::repair
