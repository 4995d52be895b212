// The pieces of a player that every scene made of cleaning stages shares.
#pragma once

#include "scenes/mechanics/cleaning/carry_stage.h"
#include "scenes/mechanics/cleaning/scoop_stage.h"
#include "scenes/mechanics/cleaning/tap_stage.h"
#include "scenes/mechanics/cleaning/tool_stage.h"
#include "support/sight.h"

namespace sparkle::test {

// Where the finger brings a probe at `offset` as near to the middle of `target` as it can.
Vec2 fingerFor(const Sight& sight, const Node& target, Vec2 offset);

// Carries the first piece that can be seen to its target.
Gesture playCarry(const Sight& sight, const cleaning::CarryStage& stage);
// Takes the tool and works on its next target until that is done.
Gesture playTool(const Sight& sight, const cleaning::ToolStage& stage);
// Takes the scoop to its next piece or, if it is loaded, to the dustbin.
Gesture playScoop(const Sight& sight, const cleaning::ScoopStage& stage);
// Taps the target once the hand shows; one that cannot be seen, under the hand.
Gesture playTap(const Sight& sight, const cleaning::TapStage& stage);

// Whichever of them suits the scene's current stage. Waits in a stage of any other kind.
Gesture playCleaning(const Sight& sight);

}  // namespace sparkle::test
