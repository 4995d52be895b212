// The panel of a repair that begins with a wipe and goes on with glue.
#pragma once

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

class TowelAndGlue {
 public:
  explicit TowelAndGlue(RepairFrame& frame);

  // Touches stay on, so a quick child can take the towel on its way in: offer its job at once.
  void comeIn();
  // The towel has done its work, and it is the tube's turn.
  void turnToGlue();

  PanelItem panel;
  Tool towel;
  Tool GlueTube;
};

}  // namespace sparkle::repair
