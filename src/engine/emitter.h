// A particle system. Its particles live in the scene's space, so they stay where they were born
// when the emitter moves on.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/particle_definition.h"
#include "engine/ports/assets.h"

namespace engine {

class AssetCache;

class Emitter final : public Node {
 public:
  Emitter(AssetCache& assets, std::string_view plist);

  const std::string& file() const { return file_; }

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float scale;  // The emitter's, at the birth.
    float sizeChange;
    float rotation;
    float spin;
    float life;
    float age;
    Color color;
  };

  void update(Seconds elapsed) override;
  void paint(Canvas& canvas, const Affine& toScreen) const override;
  void emit(const Affine& toScene);
  // Looks only, so it does not draw on the game's random source.
  float around(float value, float spread);

  std::string file_;
  const ParticleDefinition& definition_;
  std::shared_ptr<const Texture> texture_;
  std::vector<Particle> particles_;
  float age_ = 0;
  float due_;  // Particles waiting to be born.
  std::uint32_t noise_ = 0;
};

}  // namespace engine
