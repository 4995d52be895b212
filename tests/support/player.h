// A player is a function from what a scene shows now to the next gesture. It is no recording, so it
// can go on from any state that mischief has left.
#pragma once

#include "support/sight.h"

namespace sparkle::test {

// Asked only while the scene takes touches, with the menu folded and the popup closed. Balloons
// are popped for it.
using Player = Gesture (*)(const Sight&);

// Each file of tests/players names its scenes:  const PlayerOf kPlayer{SceneId::kBedRoom, play};
struct PlayerOf {
  PlayerOf(SceneId scene, Player player) { all()[scene] = player; }

  static std::map<SceneId, Player>& all() {
    static std::map<SceneId, Player> players;
    return players;
  }
};

}  // namespace sparkle::test
