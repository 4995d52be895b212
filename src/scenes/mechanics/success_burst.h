// The reward for one finished item.
#pragma once

#include <string_view>

#include "scenes/kit/scene_base.h"

namespace sparkle {

// The sparkle sound, stars at `point` and a praise voice, as steps of a sequence.
inline Action SuccessBurst(SceneBase& scene, Vec2 point, std::string_view plist = "Complt.plist") {
  return sequence(scene.sound("particle.mp3"), scene.particles(point, plist), scene.praise());
}

}  // namespace sparkle
