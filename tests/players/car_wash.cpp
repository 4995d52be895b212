/*
 * Plays the car wash: soap and rinse get one long stroke through every foam patch, and other
 * stages go to the shared cleaning player.
 */
#include "players/cleaning_player.h"
#include "scenes/washing/car_wash/soap_rinse_dry.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

// Goes over all the car in one stroke, as the second hand shows.
Gesture stroke(const Sight& sight) {
  const auto& scene = dynamic_cast<const cleaning::CleaningScene&>(sight.scene());
  const auto& stage = dynamic_cast<const cleaning::ToolStage&>(scene.stage());
  const Rect reachable = Rect::of(sight.screen().size()).grown(-10);
  Gesture gesture = sight.grab(stage.tool());
  for (const Sprite* patch : sight.all("Soap_Foam.png")) {
    // The offset is taken away so that the tool's tip, not the finger, passes over the patch.
    gesture.to(reachable.clamp(centreOf(*patch) - sight.reach(stage.tip().offset)));
  }
  // The stroke may end before its last patch, as soon as the stage has no target left.
  return gesture.until([&stage] { return !stage.nextTarget(); });
}

Gesture play(const Sight& sight) {
  switch (sight.stage()) {
    case washing::StageSoap.stage:
    case washing::StageRinse.stage: return stroke(sight);
    default: return playCleaning(sight);
  }
}

const PlayerOf kPlayer{SceneId::kCarWashView, play};

}  // namespace
}  // namespace sparkle::test
