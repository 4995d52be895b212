/*
 * Gives birth to particles, moves them and draws them as a ParticleDefinition says. update first
 * ages and removes the living, then adds to due_, the births owed, and emits one particle for each
 * whole unit. Particles are placed in the emitter's space but kept in the scene's, so they do not
 * follow an emitter that moves on; paint therefore climbs to the topmost parent for its map.
 */
#include "engine/emitter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/asset_cache.h"
#include "engine/ports/canvas.h"

namespace engine {
namespace {

constexpr float kMostParticles = 1000;

Vec2 heading(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

Emitter::Emitter(AssetCache& assets, std::string_view plist)
    : file_(plist), definition_(assets.particles(plist)), due_(definition_.burst) {
  if (!definition_.picture.empty()) texture_ = assets.texture(definition_.picture);
}

float Emitter::around(float value, float spread) {
  noise_ = noise_ * 1664525 + 1013904223;
  // The noise is scaled to run from -1 to just under 1, so 10 with a spread of 3 gives 7 to just
  // under 13.
  return value + spread * (static_cast<float>(noise_ >> 8) / (1 << 23) - 1);
}

void Emitter::update(Seconds elapsed) {
  const auto seconds = static_cast<float>(elapsed.count());
  const Vec2 pull = Vec2{definition_.gravityX, definition_.gravityY} * seconds;
  // A power of the time, so the loss does not depend on the step's length: a drag of 0.25 leaves
  // 0.75 of the speed after a second.
  const float keptSpeed = std::pow(std::max(0.f, 1 - definition_.drag), seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull * particle.scale) * keptSpeed;
    particle.position = particle.position + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // Seeded by its place, so that two bursts of one kind do not look alike.
  if (age_ == 0) noise_ = std::bit_cast<std::uint32_t>(position().x + 1000 * position().y);
  // Fractions carry over: a rate of 90 at 1/60 s adds 1.5, so one particle is born and 0.5 waits.
  // A negative duration never runs out.
  if (definition_.duration < 0 || age_ < definition_.duration) due_ += definition_.rate * seconds;
  age_ += seconds;
  // Births beyond the room for 1000 are dropped, not saved up. The dead are removed before this,
  // or they would take up room.
  due_ = std::min(due_, kMostParticles - static_cast<float>(particles_.size()));
  for (const Affine map = toScene(); due_ >= 1; --due_) {
    emit(map);
    // Births spread over the step, or a jet of water would come out in bands.
    Particle& born = particles_.back();
    born.position = born.position + born.velocity * around(seconds / 2, seconds / 2);
  }
}

void Emitter::emit(const Affine& toScene) {
  const ParticleDefinition& kind = definition_;
  const Vec2 place{around(kind.offsetX, kind.areaX), around(kind.offsetY, kind.areaY)};
  const Vec2 course = heading(around(kind.angle, kind.angleSpread));
  particles_.push_back({
      .position = toScene(place),
      .velocity = toScene.direction(course * around(kind.speed, kind.speedSpread)),
      .scale = std::sqrt(std::abs(toScene.determinant())),
      .sizeChange = around(0, kind.sizeSpread),
      .rotation = around(0, kind.rotationSpread),
      .spin = around(kind.spin, kind.spinSpread),
      .life = std::max(around(kind.life, kind.lifeSpread), 0.01f),
      .age = 0,
      .color = kind.colors[(noise_ >> 16) % kind.colors.size()],
  });
}

void Emitter::paint(Canvas& canvas, const Affine& /*toScreen*/) const {
  if (!texture_) return;
  const Node* scene = this;
  while (scene->parent()) scene = scene->parent();
  const Affine sceneToScreen = scene->toScreen();
  const ParticleDefinition& kind = definition_;
  const Rect picture = Rect::of(texture_->size());

  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    const float width = std::lerp(kind.startSize, kind.endSize, lived) + particle.sizeChange;
    if (width <= 0) continue;
    // With a fadeFrom of 0.6, a particle at 0.8 of its life is half faded. The living stay below
    // 1, so a fadeFrom of 1 never divides by zero.
    const float faded = lived > kind.fadeFrom ? (lived - kind.fadeFrom) / (1 - kind.fadeFrom) : 0;
    const float opacity =
        std::clamp(std::lerp(kind.startOpacity, kind.endOpacity, faded), 0.f, 1.f);

    // One factor for both axes keeps the picture's shape: 64 wide, drawn at 16 with a particle
    // scale of 1, gives 0.25.
    const Vec2 across = heading(particle.rotation) * (width * particle.scale / picture.width());
    Affine map{across, {-across.y, across.x}, {}};
    // Set after the axes, since it uses them to put the picture's centre on the particle.
    map.origin = particle.position - map.direction(picture.centre());
    Color tint = particle.color;
    tint.alpha = static_cast<std::uint8_t>(255 * opacity);
    canvas.draw(*texture_, picture, sceneToScreen * map, tint);
  }
}

}  // namespace engine
