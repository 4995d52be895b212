// Decorating the clean tank, without end. A button brings in the thumbs of its category, and a
// thumb puts its thing into the tank or takes it out again.
#pragma once

#include <vector>

#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class TankDecorating {
 public:
  enum Category { kNone, kProps, kLids, kCreatures };

  explicit TankDecorating(TankScene& scene);

  void ShowDecBtn();
  void pick();

 private:
  struct Button {
    Sprite& sprite;
    Category category;
    Uniform ready;
  };
  struct Thumb {
    Sprite& sprite;
    Category category;
    // It toggles a decoration, or else chooses a lid.
    Sprite* decoration = nullptr;
    std::string_view lid{};
  };

  Thumb& addThumb(Category category, std::string_view picture, float y);
  void DecorationAnim();
  void choose(const Button& button);
  void ShowThumbs();
  void apply(const Thumb& thumb);

  TankScene& scene_;
  Sprite& ThumbPanel;
  std::vector<Button> buttons_;
  std::vector<Thumb> thumbs_;
  std::vector<Sprite*> creatures_;
  Category DecorCategory = kNone;
  bool areLidsLoaded_ = false;
};

}  // namespace sparkle::aquarium
