// The swimming pool. The child nets the litter out of the water and cleans the deck and the wall;
// then she mends the tiles and the chair, and drains, scrubs and refills the pool.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::pool {

class SwimmingView final : public cleaning::CleaningScene {
 public:
  explicit SwimmingView(Game& game);
};

}  // namespace sparkle::pool
