// The trigger of the spray bottle, which swings whenever the bottle wets something.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle {

// Its z within the bottle.
inline constexpr int kTriggerBehind = -1;
inline constexpr int kTriggerInFront = 0;

constexpr ChildProp triggerAtRest(int z = kTriggerBehind, float scale = 1) {
  return {.picture = "SprayCluch.png",
          .at = {78, 205},
          .scale = scale,
          .z = z,
          .anchor = {0.2f, 0.8f},
          .rotation = -10};
}

class SprayTrigger {
 public:
  SprayTrigger(Screen& screen, Sprite& bottle, int z = kTriggerBehind)
      : sprite_(screen.addTo(bottle, triggerAtRest(z))) {}

  void squeeze() const { sprite_.run(turnTo(0.1s, kSqueezed), turnTo(0.1s, kResting)); }

 private:
  static constexpr float kResting = triggerAtRest().rotation;
  static constexpr float kSqueezed = 10;

  Sprite& sprite_;
};

}  // namespace sparkle
