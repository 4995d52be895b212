// A rig that times the waits of a repair.
#pragma once

#include <cmath>
#include <tuple>
#include <vector>

#include "support/driver.h"

namespace sparkle::test {

// The step at which touches come back, the wait to the nearest quarter of a second, and the panel's
// clicks meanwhile.
using Pause = std::tuple<int, double, int>;

class RepairRig : public Rig {
 public:
  // In seconds, to the nearest twentieth; negative if it never comes true.
  double timeUntil(const std::function<bool()>& condition) {
    int steps = -1;
    if (!waitUntil([&] { return ++steps, condition(); })) return -1;
    return std::round(steps * kStep.count() * 20) / 20;
  }
  double timeUntilTouches() {
    return timeUntil([this] { return scene().takesTouches(); });
  }

  // Plays the running puzzle up to its balloons, and lists each time that the child has to wait.
  std::vector<Pause> pausesOfAPlay() {
    std::vector<Pause> pauses;
    Driver driver(*this);
    while (stage() != BalloonState &&
           driver.playUntil([this] { return !scene().takesTouches(); })) {
      const int clicksBefore = timesPlayed("Button.mp3");
      const double seconds = std::round(timeUntilTouches() * 4) / 4;
      pauses.push_back({stage(), seconds, timesPlayed("Button.mp3") - clicksBefore});
    }
    return pauses;
  }
};

}  // namespace sparkle::test
