// Netting the fish from the tank into the bowl, and in the end back again.
#pragma once

#include <functional>

#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class NetTransfer {
 public:
  // Sets the fish swimming in the tank. `fishAreBack` is called once the net is put away for good.
  NetTransfer(TankScene& scene, std::function<void()> fishAreBack);

  void pick();
  void move(Vec2 finger);
  void lift();
  // The bowl and the net's thumb leave at the bottom.
  void clearAway();

 private:
  enum class Fish { kSwimming, kCaught, kOnItsWayOut, kNettedFromBowl, kOnItsWayBack };
  enum class Bowl { kEmpty, kJustFilled, kSwimming };

  void AqueriumFishRun();
  void BowlFishRun();

  void takeNetOut(Step step);
  void flyIntoTank();
  void catchFromTank();
  void catchFish(std::size_t index, Fish state);
  void emptyIntoBowl();
  void catchFromBowl();
  void FishPutComplt();
  void liftOutOfTank();
  void restOverBowl();
  void returnFish();
  void NetComplt();
  void NetMove();

  void fly(Uniform from, Uniform to, float height, Action then);
  void ChngOrder();
  void keepNetOnScreen();

  TankScene& scene_;
  std::function<void()> fishAreBack_;
  Sprite& bowlBack_;
  Sprite& bowlWater_;
  Sprite& bowlRipples_;
  Sprite& bowlRim_;
  Sprite& thumb_;
  Sprite& net_;
  PerFish<Sprite*> NetFish{};
  PerFish<Fish> FishFlag{};
  Bowl BowlState = Bowl::kEmpty;
  bool FishBackFlag = false;
};

}  // namespace sparkle::aquarium
