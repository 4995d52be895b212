// Wall stains, each with the water drop that the spray leaves on it and that is wiped off with it.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"
#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::cleaning {

// A copy refers to the same sprites.
class Wall {
 public:
  // A drop is the spray's target while still transparent, at the size `dryDropScale`.
  Wall(CleaningScene& scene, const Family& family, Sizing dryDropScale = kDropScale);

  Sprite& WaterDrop(std::size_t stain) const { return *drops_[stain]; }
  bool isDry(std::size_t stain) const { return stains[stain].sprite.opacity() == kUnsprayed; }

  // Lets the stain's drop grow.
  void wet(std::size_t stain) const;
  // Shows every drop at its full size.
  void soak() const;
  // One hit of a cloth on the stain's drop.
  void fadeDrop(std::size_t stain) const;
  void clearAway() const;

  const Items stains;

 private:
  static constexpr float kDropScale = 0.6f;
  // A stain's opacity until it is wiped.
  static constexpr int kUnsprayed = 254;
  static constexpr int kSprayed = 255;

  CleaningScene& scene_;
  std::vector<Sprite*> drops_;
};

}  // namespace sparkle::cleaning
