// Two passes over the tank's front glass: the spray wets it, and the sponge wipes it clean.
#pragma once

#include <vector>

#include "scenes/mechanics/looped_sound.h"
#include "scenes/pets/aquarium/tank_scene.h"

namespace sparkle::aquarium {

class GlassCleaning {
 public:
  explicit GlassCleaning(TankScene& scene);

  void presentSpray();
  void presentSponge();
  void pick();
  void move(Vec2 finger);
  void lift();
  void clearAway();

  // Never seen. Its opacity counts the strokes of a pass, and later its box is the glue's target.
  Sprite& GlassMarker;

 private:
  enum class Flag { kUnfinished, kFinished };

  struct PassRules;
  struct Pass {
    const PassRules& rules;
    Sprite& tool;
    LoopedSound ScrubSound;
    Flag& flag;
  };
  static const PassRules kSpraying;
  static const PassRules kSponging;

  bool isSpraying() const { return scene_.SceneStage == kSpray; }
  Pass& pass() { return isSpraying() ? spray_ : sponge_; }
  void setMist(bool on);
  void countStroke();
  bool changeDrops(int step);
  void ParticalCleanStars();

  TankScene& scene_;
  Flag SprayFlag = Flag::kUnfinished;
  Flag SpongeFlag = Flag::kUnfinished;
  Pass spray_;
  Pass sponge_;
  Emitter& mist_;
  Sprite& sprayShadow_;
  std::vector<Sprite*> GlassDrops;
};

}  // namespace sparkle::aquarium
