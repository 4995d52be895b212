// The reward for one finished item.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "scenes/kit/scene_base.h"

namespace sparkle {

// The sparkle sound, stars at each of `points` and a praise voice, as steps of a sequence.
inline Action SuccessBursts(SceneBase& scene, const std::vector<Vec2>& points,
                            std::string_view plist = kSuccessStars) {
  std::vector<Action> steps{scene.sound(kSparkleSound)};
  for (const Vec2 point : points) steps.push_back(scene.particles(point, plist));
  steps.push_back(scene.praise());
  return sequence(std::move(steps));
}

inline Action SuccessBurst(SceneBase& scene, Vec2 point, std::string_view plist = kSuccessStars) {
  return SuccessBursts(scene, {point}, plist);
}

}  // namespace sparkle
