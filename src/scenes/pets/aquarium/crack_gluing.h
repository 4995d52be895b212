// Gluing the crack in the tank's front glass.
#pragma once

#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class CrackGluing {
 public:
  // `marker` is put where the tube has to come.
  CrackGluing(TankScene& scene, Sprite& marker);

  void present();
  void pick();
  void move(Vec2 finger);
  void lift();
  void clearAway();

 private:
  void squeeze();
  void DropHide();

  TankScene& scene_;
  Sprite& marker_;
  Sprite& tube_;
  Sprite& crack_;
  Sprite& glue_;
  Sprite& drop_;
};

}  // namespace sparkle::aquarium
