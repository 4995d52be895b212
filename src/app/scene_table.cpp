#include "app/scene_table.h"

#include "scenes/menus/level_screen.h"
#include "scenes/menus/main_screen.h"

namespace sparkle {

std::unique_ptr<engine::Scene> createSceneById(SceneId id, Game& game) {
  switch (id) {
    case SceneId::kMainScreen: return createScene<MainScreen>(game);
    case SceneId::kLevelScreen: return createScene<LevelScreen>(game);
    default: return nullptr;
  }
}

}  // namespace sparkle
