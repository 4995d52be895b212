// Mischief: everything that a toddler does to a game, except agreeing to leave it.
#pragma once

#include "support/rig.h"

namespace sparkle::test {

class Toddler {
 public:
  Toddler(Rig& rig, unsigned seed) : rig_(rig), random_(seed) {}

  // While the player has no finger down, also during presentations.
  void maybeMeddle(int onceIn);
  // After each move of the player's finger. True if that finger is no longer down.
  bool maybeInterrupt();

 private:
  bool hasTheScene() const;
  void meddle();
  Vec2 anywhere();
  Vec2 onSomething();
  void scribble(Vec2 from, int moves);
  void tapMenuButton();
  void goToBackground();

  Rig& rig_;
  SeededRandom random_;
};

}  // namespace sparkle::test
