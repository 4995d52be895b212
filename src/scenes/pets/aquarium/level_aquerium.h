// The fish tank close up: it is emptied, cleaned, mended, filled again, and then decorated for as
// long as the child likes. The scene hands each step to its task.
#pragma once

#include "scenes/pets/aquarium/crack_gluing.h"
#include "scenes/pets/aquarium/glass_cleaning.h"
#include "scenes/pets/aquarium/net_transfer.h"
#include "scenes/pets/aquarium/tank_decorating.h"
#include "scenes/pets/aquarium/tank_drain_refill.h"
#include "scenes/pets/aquarium/tank_garbage.h"

namespace sparkle::aquarium {

class LevelAquerium final : public TankScene {
 public:
  explicit LevelAquerium(Game& game);

 private:
  void start() override;
  void HandMoveCall() override;
  void pick() override;
  void touchMoved(Vec2 finger) override;
  void touchEnded(Vec2 finger) override;

  void invite();
  void liftLid();
  void startDecorating();

  GlassCleaning glass_;
  NetTransfer net_;
  CrackGluing crack_;
  TankGarbage garbage_;
  TankDecorating decorating_;
  // Last, so that its bubbles rise in front of the decorations.
  TankDrainRefill pipe_;
};

}  // namespace sparkle::aquarium
