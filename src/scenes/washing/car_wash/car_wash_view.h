// The car wash: the bay's floor is cleared like a room's, and then the car is washed.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"
#include "scenes/washing/car_wash/soap_rinse_dry.h"

namespace sparkle::car_wash {

class CarWashView final : public cleaning::CleaningScene {
 public:
  explicit CarWashView(Game& game);

 private:
  void addFloorStages();
  void addCarStages();

  Car car_;
};

}  // namespace sparkle::car_wash
