/*
 * Sets up a panel with a towel and a dimmed glue tube, and shifts the turn from one to the other.
 * Neither method offers a job; that is left to the caller.
 */
#include "scenes/mechanics/repair/towel_and_glue.h"

#include "scenes/mechanics/repair/glue_drop.h"

namespace sparkle::repair {
namespace {

constexpr ToolSpec kTowel{
    .panel = {.picture = "Towel.png", .at = Uniform{1000, 454}, .scale = 0.6f, .z = 31},
    .grip = {.scale = 0.7f, .z = 51}};
constexpr ToolSpec kTube{.panel = {.picture = kClosedTube,
                                   .at = Uniform{1000, 215},
                                   .scale = 0.6f,
                                   .z = 31,
                                   .opacity = kOutOfPlay},
                         .grip = {.picture = kOpenTube, .z = 51}};

}  // namespace

TowelAndGlue::TowelAndGlue(RepairFrame& frame)
    : panel(frame.scene, kToolPanel), towel(frame, kTowel), GlueTube(frame, kTube) {}

void TowelAndGlue::comeIn() {
  RepairFrame& frame = towel.frame;
  // The towel starts at 0.5s and the tube at 0.75s, so with slides of half a second the pulse
  // begins at 1.25s. IdlePulse() skips a towel that is already held by then.
  frame.inStepAfter(slideInWithPanel(frame, panel, {towel, GlueTube}),
                    [this] { towel.IdlePulse(); });
}

void TowelAndGlue::turnToGlue() {
  GlueTube.takeOverFrom(towel);
  GlueTube.IdlePulse();
}

}  // namespace sparkle::repair
