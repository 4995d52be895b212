// The last of a wall's repair: a coat of cement and a coat of colour are rubbed on over the new
// tiles, and the panel leaves.
#pragma once

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

// The wall's own task writes the first of these steps, and closes its view at the last.
inline constexpr int kBringCoatTools = 26;
inline constexpr int kLayCement = 27;
inline constexpr int kLayColour = 28;
inline constexpr int kCoatToolsLeave = 29;
inline constexpr int kWallMended = 1;

struct Coats {
  std::string_view cement;
  std::string_view colour;
  float scale;
};

class WallCoats final : public RepairTask {
 public:
  WallCoats(RepairFrame& frame, PanelItem& panel, const Coats& coats);

  void ToolTrue(int step) override;

 private:
  void bringTools();
  void lay(Tool& tool, int code, Sprite& CoatLayer, int nextStep);
  void sendToolsAway();
  void close();

  PanelItem& panel_;
  Sprite& RubCounterSprite;
  Sprite& cement_;
  Sprite& colour_;
  Tool CementTool;
  Tool ColorTool;
};

}  // namespace sparkle::repair
