#include "players/cleaning_player.h"
#include "players/repair_player.h"
#include "scenes/washing/pool/net_scoop.h"
#include "scenes/washing/pool/repairs.h"

namespace sparkle::test {
namespace {

// Puts the net down after each scoop and each dump.
Gesture playNet(const Sight& sight, const pool::NetScoop& stage) {
  Gesture gesture = sight.grab(stage.net());
  const Node* target = stage.nextTarget();
  if (!target) return gesture;
  return gesture.to(centreOf(*target) - sight.reach(pool::NetScoop::kBagOffset));
}

Gesture play(const Sight& sight) {
  const auto* stage = &dynamic_cast<const cleaning::CleaningScene&>(sight.scene()).stage();
  if (const auto* net = dynamic_cast<const pool::NetScoop*>(stage)) return playNet(sight, *net);
  if (const auto* repairs = dynamic_cast<const pool::Repairs*>(stage)) {
    return doAnyJob(sight, repairs->frame());
  }
  return playCleaning(sight);
}

const PlayerOf kPlayer{SceneId::kSwimmingView, play};

}  // namespace
}  // namespace sparkle::test
