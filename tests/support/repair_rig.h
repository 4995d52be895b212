// A rig with the few gestures and readings that tests of repairs have in common.
#pragma once

#include <cmath>

#include "support/driver.h"

namespace sparkle::test {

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

 private:
  bool isAside_ = false;
};

}  // namespace sparkle::test
