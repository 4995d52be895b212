// Everything that the engine needs of a device. A host supplies real ports, a test fake ones.
#pragma once

#include "engine/ports/assets.h"
#include "engine/ports/audio.h"
#include "engine/ports/canvas.h"
#include "engine/ports/java.h"
#include "engine/ports/log.h"
#include "engine/ports/random.h"
#include "engine/ports/settings.h"

namespace engine {

// The ports outlive the director that is given them.
struct Ports {
  Canvas& canvas;
  Assets& assets;
  Audio& audio;
  Settings& settings;
  Java& java;
  Random& random;
  Log& log;
};

}  // namespace engine
