// The dog's yard has no stage but the shared kinds; the dog house adds its decorations.
#include "players/cleaning_player.h"
#include "scenes/pets/dog/decor_pages.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

Gesture playDogHouse(const Sight& sight) {
  const auto& scene = dynamic_cast<const cleaning::CleaningScene&>(sight.scene());
  const auto* page = dynamic_cast<const dog::DecorStage*>(&scene.stage());
  if (!page) return playCleaning(sight);
  for (const auto& decoration : page->decorations()) {
    if (Gesture carry = sight.grab(decoration.DecorThumb)) {
      return carry.to(centreOf(decoration.DecorTarget));
    }
  }
  return {};
}

const PlayerOf kPlayers[] = {{SceneId::kDogView, playCleaning},
                             {SceneId::kDogInnerView, playDogHouse}};

}  // namespace
}  // namespace sparkle::test
