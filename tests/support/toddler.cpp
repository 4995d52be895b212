/*
 * Picks pranks at random and plays them on the rig. maybeMeddle() runs a short series between the
 * player's gestures, and maybeInterrupt() at most one prank in the middle of a drag. Scribbles use
 * a finger number of their own, apart from the player's 0. The choices all come from one seeded
 * generator, so one more draw anywhere shifts the pranks that follow.
 */
#include "support/toddler.h"

#include "support/sight.h"

namespace sparkle::test {
namespace {

constexpr engine::FingerId kOwnFinger = 1;
constexpr int kMovesBetweenInterruptions = 220;

}  // namespace

bool Toddler::hasTheScene() const { return rig_.activity() && !rig_.director.isReplacingScene(); }

void Toddler::maybeMeddle(int onceIn) {
  if (!random_.oneIn(onceIn)) return;
  // Asked again before each prank, because the last one or the wait after it may have led to a
  // menu, where rig_.scene() would throw.
  for (int pranks = 1 + random_.below(3); pranks > 0 && hasTheScene(); --pranks) {
    meddle();
    rig_.wait(kStep * random_.below(20));
  }
}

void Toddler::meddle() {
  switch (random_.below(9)) {
    case 0: scribble(anywhere(), 0); break;
    case 1:
    case 2: scribble(onSomething(), 0); break;
    case 3:
    case 4:
    case 5: scribble(onSomething(), random_.below(90)); break;
    case 6: tapMenuButton(); break;
    case 7: rig_.pressBack(); break;
    default: goToBackground(); break;
  }
}

bool Toddler::maybeInterrupt() {
  if (!hasTheScene() || !random_.oneIn(kMovesBetweenInterruptions)) return false;
  switch (random_.below(5)) {
    case 0: rig_.pressBack(); return false;
    case 1: goToBackground(); break;
    case 2: scribble(onSomething(), random_.below(20)); break;
    case 3: rig_.move(anywhere()); break;
    default: break;
  }
  return true;
}

Vec2 Toddler::anywhere() {
  const Size window = rig_.director.windowSize();
  return {static_cast<float>(random_.below(static_cast<int>(window.width) + 1)),
          static_cast<float>(random_.below(static_cast<int>(window.height) + 1))};
}

// Pictures draw a finger, and those that move draw it most.
Vec2 Toddler::onSomething() {
  const Rect window = Rect::of(rig_.director.windowSize());
  const bool onlyMoving = random_.oneIn(2);
  // One spot is there from the start, so the draw below has something to pick even when no node
  // qualifies.
  std::vector<Vec2> spots{anywhere()};
  rig_.screen().visitVisible([&](const Node& node, const engine::Affine&) {
    if (node.opacity() > 0 && (!onlyMoving || node.hasActions()) &&
        window.contains(centreOf(node))) {
      spots.push_back(centreOf(node));
    }
  });
  return spots[random_.below(static_cast<int>(spots.size()))];
}

void Toddler::scribble(Vec2 from, int moves) {
  // Keeps the toddler from agreeing to leave. The popup is checked first, since sprite() throws if
  // no such button exists. Only the start of the stroke is tested.
  if (rig_.scene().PopupOpen() && sceneBox(rig_.sprite("YesBtn.png")).grown(1).contains(from))
    return;
  rig_.press(from, kOwnFinger);
  Vec2 point = from, goal = from;
  for (int i = 0; i < moves; ++i) {
    if (i % 15 == 0) goal = random_.oneIn(2) ? anywhere() : onSomething();
    // Each move covers 30% of what is left, so a goal 100 away is 70 and then 49 away. A new goal
    // comes every 15 moves.
    point = point + (goal - point) * 0.3f;
    rig_.move(point, kOwnFinger);
  }
  rig_.lift(kOwnFinger);
}

void Toddler::tapMenuButton() {
  const SettingsMenu& menu = rig_.scene().menu();
  const std::array buttons{&menu.SettingsButton, &menu.HomeButton, &menu.soundSwitch.SoundButton};
  scribble(centreOf(*buttons[random_.below(buttons.size())]), 0);
}

void Toddler::goToBackground() {
  rig_.director.enterBackground();
  // These three steps run while the game is in the background.
  rig_.wait(kStep * 3);
  rig_.director.enterForeground();
}

}  // namespace sparkle::test
