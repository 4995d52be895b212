// The tool panel as both of the drawing room's close-ups have it.
#pragma once

#include "scenes/mechanics/repair/repair_frame.h"
#include "scenes/mechanics/repair/tool_panel_slide.h"

namespace sparkle::repair::drawing_room {

constexpr Prop panelOf(Sizing scale) { return toolPanel({975, 320}, scale); }

inline void bringPanel(RepairFrame& frame, PanelItem& panel) {
  frame.clicksAt({0.5s, 1s, 1.25s, 1.5s});
  panel.ToolPanelSlide();
}

}  // namespace sparkle::repair::drawing_room
