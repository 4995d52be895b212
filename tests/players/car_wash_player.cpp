// The car wash is played like a room, but the soap and the hose go over the whole car.
#include "players/cleaning_player.h"
#include "scenes/washing/car_wash/soap_rinse_dry.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

// Goes over all the car in one stroke, as the second hand shows.
Gesture stroke(const Sight& sight) {
  const auto& scene = dynamic_cast<const cleaning::CleaningScene&>(sight.scene());
  const auto& stage = dynamic_cast<const cleaning::ToolStage&>(scene.stage());
  Gesture gesture = sight.grab(stage.tool());
  for (const Sprite* patch : sight.all("Soap_Foam.png")) {
    gesture.to(fingerFor(sight, *patch, stage.tip().offset));
  }
  return gesture.until([&stage] { return !stage.nextTarget(); });
}

Gesture play(const Sight& sight) {
  switch (sight.stage()) {
    case car_wash::StageSoap.stage:
    case car_wash::StageRinse.stage: return stroke(sight);
    default: return playCleaning(sight);
  }
}

const PlayerOf kPlayer{SceneId::kCarWashView, play};

}  // namespace
}  // namespace sparkle::test
