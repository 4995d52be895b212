// The dog's yard. When it is clean and the kennel has been scrubbed, the kennel's door leads in.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::dog {

class DogView final : public cleaning::CleaningScene {
 public:
  explicit DogView(Game& game);
};

}  // namespace sparkle::dog
