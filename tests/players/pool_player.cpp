// The pool is cleaned like a room, and then mended like a puzzle.
#include "players/cleaning_player.h"
#include "players/repair_player.h"
#include "scenes/washing/pool/repairs.h"

namespace sparkle::test {
namespace {

Gesture play(const Sight& sight) {
  const auto& scene = dynamic_cast<const cleaning::CleaningScene&>(sight.scene());
  const auto* repairs = dynamic_cast<const pool::Repairs*>(&scene.stage());
  return repairs ? doAnyJob(sight, repairs->frame()) : playCleaning(sight);
}

const PlayerOf kPlayer{SceneId::kSwimmingView, play};

}  // namespace
}  // namespace sparkle::test
