// The room in which the fish tank stands. Once it is clean it passes by itself to the tank.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::aquarium {

class AquariumView final : public cleaning::CleaningScene {
 public:
  explicit AquariumView(Game& game);

 private:
  void furnish();
  void AqueriumFishRun();
};

}  // namespace sparkle::aquarium
