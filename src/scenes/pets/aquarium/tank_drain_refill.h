// The pipe that drains the murky water and later brings clean water. One tap opens it, and another
// sends it away.
#pragma once

#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class TankDrainRefill {
 public:
  explicit TankDrainRefill(TankScene& scene);

  void bringPipe();
  void askToClose();
  void pick();
  void clearAway();

 private:
  void drain();
  void refill();
  void open(Step next, Sizing waterScale);
  void close(Step next, Seconds pause);
  void leaveStep(Step next);

  TankScene& scene_;
  Sprite& pipe_;
  Emitter& leftBubbles_;
  Emitter& rightBubbles_;
};

}  // namespace sparkle::aquarium
