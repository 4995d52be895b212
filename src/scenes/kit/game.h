// The services that every scene is handed, and the little that outlives a scene.
#pragma once

#include <functional>
#include <memory>

#include "app/bridge/bridge_class.h"
#include "engine/scene.h"
#include "scenes/kit/scene_id.h"

namespace sparkle {

struct Game {
  engine::Director& director;
  BridgeClass ads;
  std::function<std::unique_ptr<engine::Scene>(SceneId, Game&)> createScene;
  // The picture category of the matching puzzle, 1 to 6.
  int CATEGORY = 1;
};

}  // namespace sparkle
