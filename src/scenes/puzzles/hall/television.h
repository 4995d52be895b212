// The hall's television: the cracked screen comes off, two plugs and two screws go in, the screws
// are turned, and a new screen goes on.
#pragma once

#include <array>
#include <cstddef>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/tap_animation.h"

namespace sparkle::repair::hall {

class Television final : public RepairTask {
 public:
  explicit Television(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  // Two plugs or two screws, each with its place in the set.
  using Fittings = std::array<Handout, 2>;

  Handout addFitting(std::string_view picture, const ToolSpec& thumb, std::string_view thumbWithout,
                     Uniform place);

  void open();
  void bringTools();
  void takeScreenOff();
  void fit(Tool& thumb, const Handout& fitting, int nextStep);
  void turnScrew(std::size_t screw);
  void sendToolsAway();
  void putScreenOn();
  void close();

  Sprite& roomTelevision_;
  PanelItem panel_;
  CloseUpView view_;
  Sprite& screen_;
  Fittings plugs_;
  Fittings screws_;
  Tool cableThumb_;
  Tool nutThumb_;
  TapTool screwdriver_;
};

}  // namespace sparkle::repair::hall
