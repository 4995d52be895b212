// Rubbing one surface with a tool, on the meter. The lift after the last hit ends the job.
#pragma once

#include <vector>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

struct Rubbing {
  int code;
  // Loses one step of opacity with each hit.
  Sprite* surface;
  // Gain and lose one step with it.
  std::vector<Sprite*> fadeUp{};
  std::vector<Sprite*> fadeDown{};
  std::optional<Hint> hint{};
  std::vector<Place> sparkles{};
  std::string_view stars = kSuccessStars;
  std::string_view sound = kScrubSound;
  // Whether a surface that is rubbed on past nothing goes out of reach, which ends the sound.
  bool parksSurface = true;
  // On the last hit, with the finger still down.
  Callback finished{};
  Callback done{};
};

// Also arms a fresh meter, which the first pick builds.
Job& rub(Tool& tool, Rubbing rubbing);

// The surface to rub for a `coat` that is laid on rather than wiped off: its copy, behind the
// room's background.
inline Sprite& addRubCounterSprite(Screen& screen, Prop coat) {
  coat.z = -coat.z;
  coat.opacity = kOpaque;
  return screen.add(coat);
}

}  // namespace sparkle::repair
