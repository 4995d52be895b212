/*
 * Plays a scene in turns. A turn lets one step pass, or clears a popup or menu, or asks the
 * scene's player for a gesture and performs it as press, moves and lift. The rig calls watch()
 * after each step, so the clock and the checks for stray sounds and logged errors also advance
 * during waits and in the middle of a gesture. The first failure is kept in trouble_, and that
 * ends the loop in playUntil().
 */
#include "support/driver.h"

#include <stdexcept>

#include "support/scene_names.h"

namespace sparkle::test {
namespace {

// In game time, with no change of scene, stage or memory.
constexpr Seconds kPatience = 600s;
// Catches a run that keeps changing scene, stage or memory, and so keeps renewing its patience,
// but never gets to its goal.
constexpr Seconds kLongestPlay = 7200s;
// A scene may take a step or two to notice a lift.
constexpr Seconds kStraySoundLimit = 0.1s;
constexpr int kGesturesBetweenPranks = 3;
constexpr int kIdleStepsBetweenPranks = 45;

// On about 39 of 40 turns this returns an empty gesture, so the turn just idles for a step.
// Otherwise it taps the first balloon that can be grabbed and whose y is not below that of the
// screen's centre.
Gesture popBalloon(const Sight& sight) {
  if (!sight.random.oneIn(40)) return {};
  for (const Sprite* balloon : sight.scene().balloons()->sprites()) {
    if (balloon->position().y < sight.at(kScreenCentre).y) continue;
    if (Gesture tap = sight.grab(*balloon)) return tap;
  }
  return {};
}

}  // namespace

// Without a seed the driver's own random numbers start from 0. The hook captures `this`, so the
// driver must not be copied, and its destructor has to clear the hook.
Driver::Driver(Rig& rig, std::optional<unsigned> mischief)
    : rig_(rig), random_(mischief.value_or(0)) {
  if (mischief) toddler_.emplace(rig, *mischief);
  rig_.afterEachStep = [this] { watch(); };
}

std::string Driver::whereabouts() const {
  const std::string scene(nameOf(rig_.screen().id()));
  return rig_.activity() ? scene + "-" + std::to_string(rig_.scene().SceneStage) : scene;
}

// Keeps only the first reason, since later ones tend to follow from it, and returns false so that
// callers can return the call itself.
bool Driver::fail(const std::string& why) {
  if (trouble_.empty()) trouble_ = "in " + whereabouts() + ": " + why;
  return false;
}

// During a change of scene the name is not even marked as sighted, so a later call can still
// report it.
void Driver::sightOnce(const std::string& name) {
  if (!rig_.director.isReplacingScene() && sighted_.insert(name).second) onSight(name);
}

void Driver::watch() {
  clock_ += kStep;
  // Some stages only present something, and are over before the player has a turn.
  if (const SceneBase* scene = rig_.activity(); scene && scene->SceneStage != lastStage_) {
    lastStage_ = scene->SceneStage;
    sightOnce(whereabouts() + "-begins");
  }
  const bool isStray =
      !rig_.audio.looping.empty() && !rig_.isFingerDown() && !rig_.director.isReplacingScene();
  // One step without a stray sound sets this back to zero, so only an unbroken stretch counts.
  // Above the limit the current step is itself stray, hence the map below has a first entry.
  soundWithoutFinger_ = isStray ? soundWithoutFinger_ + kStep : 0s;
  if (soundWithoutFinger_ > kStraySoundLimit) {
    fail(rig_.audio.looping.begin()->second + " plays on while no finger is down");
  }
  if (!rig_.log.errors.empty()) fail(rig_.log.errors.front());
}

bool Driver::openBoard(const Board& board) {
  const auto isOnLevelSelect = [&] { return rig_.screen().id() == SceneId::kLevelScreen; };
  if (rig_.screen().id() == SceneId::kMainScreen) {
    rig_.wait(2.5s);
    sightOnce(whereabouts());
    perform(Sight(rig_.screen(), random_, memory_).grab("MS_Play.png"));
  }
  if (!rig_.waitUntil(isOnLevelSelect)) return fail("the level select does not open");
  rig_.wait(4s);

  const Rect window = Rect::of(rig_.director.windowSize());
  // Each swipe drags from 70% to about 30% of the width, so in a window 1000 wide the finger goes
  // from 700 to about 300. Only the right edge is compared, as the boards are scrolled in one
  // direction.
  for (int swipes = 0; sceneBox(rig_.sprite(board.picture)).right > window.right; ++swipes) {
    if (swipes == 20) return fail("the board cannot be scrolled into view");
    rig_.press({window.right * 0.7f, window.top * 0.7f});
    for (float x = 0.7f; x > 0.3f; x -= 0.02f) rig_.move({window.right * x, window.top * 0.7f});
    rig_.wait(0.3s);
    rig_.lift();
  }
  sightOnce(whereabouts());
  perform(Sight(rig_.screen(), random_, memory_).grab(board.picture));
  return rig_.waitUntil(std::not_fn(isOnLevelSelect), 1s) || fail("the board opens nothing");
}

// The goal is asked before the first turn and then between turns, never within a gesture. Trouble
// stays, so after a failure every further call returns false at once.
bool Driver::playUntil(const std::function<bool()>& goal) {
  const Seconds begunAt = clock_;
  Seconds progressAt = clock_;
  auto state = std::pair(whereabouts(), memory_.counts);
  while (trouble_.empty() && !goal()) {
    takeTurn();
    // The counts are part of the state because a stage can take many gestures while its number
    // stays the same.
    if (auto now = std::pair(whereabouts(), memory_.counts); now != state) {
      state = std::move(now);
      progressAt = clock_;
    }
    if (clock_ - progressAt > kPatience) fail("no progress");
    if (clock_ - begunAt > kLongestPlay) fail("no end");
  }
  return trouble_.empty();
}

bool Driver::playToStage(int stage) {
  return playUntil([&] {
    return rig_.activity() && rig_.scene().SceneStage == stage && rig_.scene().takesTouches();
  });
}

bool Driver::playToLevelSelect() {
  return playUntil([&] { return rig_.screen().id() == SceneId::kLevelScreen; });
}

void Driver::takeTurn() {
  SceneBase* scene = rig_.activity();
  if (rig_.director.isReplacingScene() || !rig_.screen().takesTouches()) return idle();
  if (scene && handleChrome(*scene)) return;

  const Gesture gesture = askPlayer();
  if (!gesture) return idle();
  sightOnce(whereabouts());
  perform(gesture);
  if (toddler_) toddler_->maybeMeddle(kGesturesBetweenPranks);
}

// Clears away the popup and the menu that mischief has opened, or goes through them to leave.
bool Driver::handleChrome(SceneBase& scene) {
  const SettingsMenu& menu = scene.menu();
  // Copied because the flag is cleared before the choice of button below still needs it. Leaving
  // takes one tap a turn: the settings button, then the home button in the open menu, then Yes in
  // the popup.
  const bool leaves = memory_.wantsToLeave;
  if (scene.PopupOpen()) {
    rig_.wait(0.3s);
    // The wait runs steps in which the scene may go away, so its address is compared before the
    // scene is used again.
    if (rig_.director.isReplacingScene() || rig_.activity() != &scene) return true;
    if (leaves) sightOnce(whereabouts() + "-popup");
    memory_.wantsToLeave = false;
    rig_.tap(leaves ? "YesBtn.png" : random_.oneIn(4) ? "PopupMoreBtn.png" : "NoBtn.png");
  } else if (leaves && menu.isOpen()) {
    rig_.tap(centreOf(menu.HomeButton));
  } else if (leaves || menu.isOpen()) {
    if (leaves) sightOnce(whereabouts() + "-end");
    rig_.tap(centreOf(menu.SettingsButton));
  } else {
    return false;
  }
  return true;
}

// Balloons and the finished level are dealt with before the lookup, so no player has to know these
// stages. A finished level gives an empty gesture, and the driver idles until the scene moves on.
Gesture Driver::askPlayer() {
  const Sight sight(rig_.screen(), random_, memory_);
  if (rig_.activity() && sight.stage() == BalloonState) return popBalloon(sight);
  if (rig_.activity() && sight.stage() == LevelDoneState) {
    sightOnce(whereabouts() + "-end");
    return {};
  }
  const auto player = PlayerOf::all().find(rig_.screen().id());
  if (player != PlayerOf::all().end()) return player->second(sight);
  fail("the scene has no player");
  return {};
}

void Driver::idle() {
  rig_.step();
  if (toddler_) toddler_->maybeMeddle(kIdleStepsBetweenPranks);
}

void Driver::perform(const Gesture& gesture) {
  if (!gesture) return;
  // Built before the press, because the gesture itself may change the stage. A subject
  // "MS_Play.png" adds "-with-MS_Play", and one without a dot is used whole.
  const std::string name =
      whereabouts() + "-with-" + gesture.subject().substr(0, gesture.subject().find('.'));
  const std::size_t middle = gesture.path().size() / 2;
  rig_.press(gesture.press());
  for (std::size_t i = 0; i < gesture.path().size(); ++i) {
    if (rig_.director.isReplacingScene()) break;
    if (gesture.isDone()) {
      sightOnce(name);  // It may end before its middle.
      break;
    }
    // Only compared after the move, never followed, as the move may have ended this scene. The
    // rest of the path is in the old scene's space and would mean nothing in the next.
    const engine::Scene* scene = rig_.director.runningScene();
    rig_.move(gesture.path()[i]);
    if (i == middle) sightOnce(name);
    if (toddler_ && toddler_->maybeInterrupt()) break;
    if (scene != rig_.director.runningScene()) break;
  }
  // Reached after every break too, so no gesture leaves the finger down.
  rig_.lift();
  rig_.step();
}

void playTo(Rig& rig, SceneId scene, int stage) {
  rig.open(scene);
  playOnTo(rig, stage);
}

void playOnTo(Rig& rig, int stage) {
  Driver driver(rig);
  if (!driver.playToStage(stage)) throw std::runtime_error("stuck " + driver.trouble());
}

}  // namespace sparkle::test
