// The kitchen's hanging lamp.
#pragma once

#include "scenes/mechanics/repair/lamp_repair.h"
#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {

// The tap step is 7, the same number as kSinkMended, so the lamp starts waiting for its tap on the
// step that closes the sink.
inline constexpr LampSpec kLamp{
    .inRoom = onBackground("Kitchen_off.png", {706, 608}),
    .lit = "Kitchen_on.png",
    .tapStep = kTapLamp,
    .hint = pointUp(Stretched{708, 530}),
    .hintPause = 2s,
    .background = "KitchenLampBG.png",
    .box = "LampPopup2.png",
};

}  // namespace sparkle::repair::kitchen
