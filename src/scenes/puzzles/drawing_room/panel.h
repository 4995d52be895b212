// The tool panel as both of the drawing room's close-ups have it.
#pragma once

#include "scenes/mechanics/repair/repair_frame.h"
#include "scenes/mechanics/repair/tool_panel_slide.h"

namespace sparkle::repair::drawing_room {

// From a slot to where its thing waits.
inline constexpr Vec2 kParking{900, 0};

constexpr Prop panelOf(Sizing scale) {
  return {.picture = "ToolPanel.png", .at = Uniform{975, 320}, .scale = scale, .z = 31};
}

inline void bringPanel(RepairFrame& frame, PanelItem& panel) {
  frame.clicksAt({0.5s, 1s, 1.25s, 1.5s});
  panel.ToolPanelSlide();
}

}  // namespace sparkle::repair::drawing_room
