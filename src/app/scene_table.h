// The one place that knows every scene.
#pragma once

#include <memory>

#include "scenes/kit/game.h"

namespace sparkle {

std::unique_ptr<engine::Scene> createSceneById(SceneId id, Game& game);

}  // namespace sparkle
