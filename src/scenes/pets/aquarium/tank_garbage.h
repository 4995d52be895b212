// The litter on the floor of the drained tank, which goes into the dustbin in one piece.
#pragma once

#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class TankGarbage {
 public:
  explicit TankGarbage(TankScene& scene);

  void present();
  void pick();
  void move(Vec2 finger);
  void lift();
  void sendBinAway();
  void clearAway() { garbage_.setOpacity(0); }

 private:
  void throwIn();
  void slideBin(Uniform from, const Action& slide);

  TankScene& scene_;
  Sprite& garbage_;
  Sprite& binBack_;
  Sprite& binFront_;
  Sprite& BinMouth;
  Sprite& BinHintHand;
};

}  // namespace sparkle::aquarium
