// The drawing room's school bag: it comes forward, opens, is packed with the things that lie about
// the room, closes and goes back.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::cleaning::rooms {

inline constexpr int StageBagClosed = 9;
inline constexpr int StageBagForward = 10;
inline constexpr int StageBagFill = 11;
inline constexpr int StageBagFull = 12;

// Builds the bag and its things, and adds its four stages. The last arms the stage that follows.
void addBagEpisode(CleaningScene& scene);

}  // namespace sparkle::cleaning::rooms
