// The guest room's table lamp.
#pragma once

#include "scenes/mechanics/repair/lamp_repair.h"
#include "scenes/puzzles/guest_room/steps.h"

namespace sparkle::repair::guest_room {

// Describes the guest room's lamp for LampRepair. Its tapStep equals kPictureMended, so the step
// that shrinks the jigsaw away also gives the lamp its turn.
inline constexpr LampSpec kLamp{
    .inRoom = {.picture = "Lamp_Off.png", .at = Stretched{644, 300}, .scale = 0.6f, .z = 4},
    .lit = "Lamp_On.png",
    .tapStep = kTapLamp,
    .hint = pointDown(Stretched{650, 450}),
    .hintPause = 1s,
    .background = "BlackBg.png",
    .box = "LampPopup.png",
};

}  // namespace sparkle::repair::guest_room
