// What a particle file says. docs/sounds.md explains each key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Pixels, seconds, and degrees counter-clockwise from the x axis. A spread is ± around its value.
struct ParticleDefinition {
  std::string picture;
  std::vector<Color> colors{Color{}};
  float duration = -1;  // Of the emission; negative for ever.
  float rate = 0;
  float burst = 0;
  float life = 1;
  float lifeSpread = 0;
  float areaX = 0;
  float areaY = 0;
  float offsetX = 0;
  float offsetY = 0;
  float angle = 90;
  float angleSpread = 0;
  float speed = 0;
  float speedSpread = 0;
  float gravityX = 0;
  float gravityY = 0;
  float drag = 0;
  float startSize = 32;
  float endSize = -1;  // Negative keeps the start size.
  float sizeSpread = 0;
  float spin = 0;
  float spinSpread = 0;
  float rotationSpread = 0;
  float startOpacity = 1;
  float endOpacity = 0;
  float fadeFrom = 0;
};

// Nothing if `plist` is not a sound XML property list that names a picture.
std::optional<ParticleDefinition> parseParticleDefinition(std::string_view plist);

}  // namespace engine
