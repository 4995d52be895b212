/*
 * Parks the spray and the towel at their start points, at x 1800, and slides them into and out of
 * play as a pair. The towel's move-in is given the later time, 0.75s against the spray's 0.5s, so
 * its result alone tells when both have come.
 */
#include "scenes/puzzles/bathroom/washing_tools.h"

namespace sparkle::repair::bathroom {
namespace {

constexpr int kZ = 52;
constexpr Uniform kSpraySlot{1000, 400};
constexpr Stretched kSprayStart{1800, 400};
constexpr ToolSpec kTowel{
    .panel = {.picture = "Towel.png", .at = Uniform{1000, 200}, .scale = 0.6f, .z = kZ}};
constexpr Stretched kTowelStart{1800, 200};

}  // namespace

WashingTools::WashingTools(RepairFrame& frame)
    : spray(frame, kSpraySlot, kZ, {}), towel(frame, kTowel) {
  spray.sprite().setPosition(frame.scene.at(kSprayStart));
  towel.sprite().setPosition(frame.scene.at(kTowelStart));
}

Seconds WashingTools::comeInOn(PanelItem& panel) {
  spray.frame.clicks(3, 0.25s, 0.5s);
  panel.ToolPanelSlide();
  spray.moveIn(kToolMove, 0.5s);
  return towel.moveIn(kToolMove, 0.75s);
}

Seconds WashingTools::leave() {
  spray.moveOut(kToolMove);
  return towel.moveOut(kToolMove);
}

}  // namespace sparkle::repair::bathroom
