/*
 * Drives the game by hand: touches, the back key and steps all reach the director through
 * perform(), so afterEachDeed sees them in the order they happen. The gesture helpers take points
 * in the running scene's space, turn them into view pixels with toView(), and are built from
 * press, move and lift. Press and lift do not step the director, while move and tap do.
 */
#include "support/rig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "support/sight.h"

namespace sparkle::test {

Rig::Rig(const RigOptions& options)
    : FakePorts(options.window, options.seed), director(portsFor(options)) {
  // No hook can be set yet, so the launch and this first step are reported to nobody.
  director.launch(app);
  step();
}

engine::Ports Rig::portsFor(const RigOptions& options) {
  return {options.canvas ? *options.canvas : canvas,
          options.assets ? *options.assets : assets,
          options.audio ? *options.audio : audio,
          settings,
          java,
          random,
          log};
}

void Rig::open(SceneId id) { open(app.game().createScene(id, app.game())); }

void Rig::open(std::unique_ptr<engine::Scene> scene) {
  director.replaceScene(std::move(scene));
  step();
}

Sprite& Rig::sprite(std::string_view picture) const {
  Sprite* found = findSprite(screen(), picture);
  if (!found) throw std::out_of_range("no sprite shows " + std::string(picture));
  return *found;
}

void Rig::perform(const Deed& deed, engine::FingerId finger) {
  switch (deed.kind) {
    case Deed::kPress: director.fingerDown(finger, deed.point); break;
    case Deed::kMove: director.fingerMoved(finger, deed.point); break;
    case Deed::kLift: director.fingerUp(finger); break;
    case Deed::kBack: director.keyReleased(engine::kBackKey); break;
    case Deed::kStep: director.step(); break;
  }
  if (afterEachDeed) afterEachDeed(deed);
}

bool Rig::shows(std::string_view picture) const {
  const Sprite* found = findSprite(screen(), picture);
  return found && found->isVisible();
}

void Rig::step() {
  perform({Deed::kStep});
  if (afterEachStep) afterEachStep();
}

void Rig::wait(Seconds time) {
  // Rounded, because the quotient need not come out whole: 0.5 s gives 30 steps, and less than
  // half a step gives none.
  for (long steps = std::lround(time / kStep); steps > 0; --steps) step();
}

bool Rig::waitUntil(const std::function<bool()>& condition, Seconds limit) {
  // The condition is tested before the first step, so one that already holds costs no step, and
  // then once more after each step.
  for (Seconds waited{}; !condition(); waited += kStep) {
    if (waited >= limit) return false;
    step();
  }
  return true;
}

Vec2 Rig::toView(Vec2 point) const {
  const Vec2 onScreen = screen().toScreen()(point);
  // The view's y runs down from the top: in a window 640 high, a y of 600 becomes 40.
  return {onScreen.x, director.windowSize().height - onScreen.y};
}

void Rig::press(Vec2 point, engine::FingerId finger) {
  lastFinger_ = finger;
  perform({Deed::kPress, toView(point)}, finger);
}

void Rig::move(Vec2 point, engine::FingerId finger) {
  perform({Deed::kMove, toView(point)}, finger);
  step();
}

void Rig::lift(engine::FingerId finger) {
  if (lastFinger_ == finger) lastFinger_.reset();
  perform({Deed::kLift}, finger);
}

void Rig::tap(Vec2 point) {
  press(point);
  lift();
  step();
}

void Rig::tap(std::string_view picture) { tap(centreOf(sprite(picture))); }

void Rig::take(std::string_view picture) { press(centreOf(sprite(picture))); }

void Rig::rubAt(Vec2 finger, int moves) {
  for (int i = 0; i < moves; ++i) {
    // The side is kept between calls, so two rubs in a row at one point still alternate and do not
    // repeat a position.
    isAside_ = !isAside_;
    move(finger + Vec2{isAside_ ? 1.f : 0.f, 0});
  }
}

void Rig::carry(Vec2 from, Vec2 to) {
  press(from);
  move(to);
  lift();
}

void Rig::carry(const Node& node, Vec2 to) { carry(centreOf(node), to); }

int Rig::timesPlayed(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(audio.played, sound));
}

}  // namespace sparkle::test
