// A rig with the few gestures and readings that tests of repairs have in common.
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
  int stage() const { return scene().SceneStage; }
  Vec2 at(Place place) const { return screen().at(place); }
  bool shows(std::string_view picture) const {
    const Sprite* found = findSprite(screen(), picture);
    return found && found->isVisible();
  }

  void take(std::string_view picture) { press(centreOf(sprite(picture))); }
  // Exactly `moves` move events, at `finger` and a pixel beside it in turn.
  void rubAt(Vec2 finger, int moves) {
    for (int i = 0; i < moves; ++i) move(finger + Vec2{(isAside_ = !isAside_) ? 1.f : 0.f, 0});
  }
  // Takes it, carries it there in one move, and lets go.
  void carry(std::string_view picture, Vec2 finger) {
    take(picture);
    move(finger);
    lift();
  }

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

 private:
  bool isAside_ = false;
};

}  // namespace sparkle::test
