// The inside of the dog house, which is cleaned and then decorated. It ends the dog's level.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::dog {

class DogInnerView final : public cleaning::CleaningScene {
 public:
  explicit DogInnerView(Game& game);
};

}  // namespace sparkle::dog
