// How each of the kitchen's tasks brings in its five thumbs.
#pragma once

#include <deque>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair::kitchen {

// The panel first, then the thumbs, with a click for each. Tells when the last will be there.
inline Seconds slideInWithPanel(RepairFrame& frame, PanelItem& panel, std::deque<Tool>& thumbs) {
  frame.clicks(1 + static_cast<int>(thumbs.size()));
  panel.ToolPanelSlide();
  return slideInOneByOne(thumbs, 0.5s);
}

}  // namespace sparkle::repair::kitchen
