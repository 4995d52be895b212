/*
 * Gives a level scene its common frame: set-up, the routing of touches and keys, rewards, and the
 * ending, with variants chosen by the traits. finishSetUp() must come before any input, as the
 * handlers use the menu and popup that it builds. A touch goes to the menu or to the scene's own
 * pick(), and then to the balloons. The level ends through CallBaloon(), AlertOpen() and
 * NextLevel(), with SceneStage keeping the steps in order.
 */
#include "scenes/kit/scene_base.h"

#include <array>
#include <string>

namespace sparkle {
namespace {

constexpr auto kPraiseCycle = std::to_array<std::string_view>(
    {"Excellent.mp3", "thatsGreat.mp3", "awesome1.mp3", "excellent_01.mp3", "fantastic.mp3",
     "good_job_01.mp3", "nice.mp3", "Awesome.mp3", "perfect-04.mp3", "Superb.mp3",
     "excellent_01.mp3", "well_done_01.mp3", "woow_01.mp3"});
constexpr int kLatestFirstPraise = 11;

constexpr Seconds kParticleLifetime = 3s;
constexpr Uniform kAlphabetLetter{382, 360};
constexpr Seconds kLastCelebrationTime = 2s;

constexpr int kRecordBase = 100;

}  // namespace

SceneBase::SceneBase(Game& game, const SceneTraits& traits)
    : Screen(game, traits.id, traits.TabletYOffset),
      meter(*this, traits.meter),
      traits_(traits),
      PraiseIndex(ports().random.below(kLatestFirstPraise) + 1) {
  logMarker("1");
  logMarker("2");
}

void SceneBase::finishSetUp() {
  if (traits_.ending != Ending::kNoBalloons) balloons_.emplace(*this);
  menu_.emplace(*this, traits_.MenuStep, traits_.moreAppsParking, [this] { resumeInput(); });
  logMarker("9");
  popup_.emplace(*this, ExitPopup::Behaviour{
                            .leave = [this] { goTo(traits_.yesLeadsTo, traits_.yesTransition); },
                            .opened = [this] { resumeInput(); },
                            .moreOrder = traits_.moreOrder});
  ports().log.debug("1");
  BannerSquash();
  // The scene starts only now, when the balloons, menu and popup exist for it to use.
  start();
  menu_->soundSwitch.SoundCheck();
}

void SceneBase::logMarker(std::string_view marker) const {
  if (traits_.logsSetUp) ports().log.debug(marker);
}

// ---- Input ----

void SceneBase::TouchEnable(bool on) { TouchListener = keypadOn_ = on; }

// The end of the menu's slide or of the popup's opening must not switch input on in the middle of
// a presentation that began meanwhile: a tool could be used before its stage is armed.
void SceneBase::resumeInput() {
  // Touches are already on here, so all that can change is keypadOn_.
  if (TouchListener) TouchEnable(true);
}

bool SceneBase::takesKeys() const {
  return traits_.keypad == Keypad::kOwnListener || (keypadOn_ && takesTouches());
}

void SceneBase::keyReleased(int keyCode) {
  logReleasedKey(*this, keyCode);
  // A scene with its own key listener gets here even with touches off, and then the key is only
  // logged.
  if (takesTouches()) popup_->keyReleased(keyCode);
}

void SceneBase::TouchOnSprite() {
  if (PopupOpen()) return;
  if (isTouched(menu_->SettingsButton)) {
    menu_->tapSettings();
  } else if (isTouched(menu_->HomeButton)) {
    popup_->openFrom(menu_->HomeButton, kMenuBounce);
  } else if (isTouched(menu_->soundSwitch.SoundButton)) {
    menu_->soundSwitch.tap();
  } else {
    pick();
  }
  // BalloonPop() asks about the popup again, because a tap on Home has just opened it.
  BalloonPop();
}

// A scene that moves on by itself may do so under an open popup.
void SceneBase::willLeave() {
  if (PopupOpen()) popup_->release();
}

// ---- Rewards ----

void SceneBase::RandomSound() {
  CallSound(kPraiseCycle[PraiseIndex - 1]);
  // The index counts from 1. After the thirteenth sound, 13 % 13 + 1 gives 1, and the cycle starts
  // over.
  PraiseIndex = PraiseIndex % static_cast<int>(kPraiseCycle.size()) + 1;
}

void SceneBase::CallPartical(Vec2 point, std::string_view plist) {
  addEmitterTo(*this, plist, point, scaled(1), traits_.particleZ)
      .run(delay(kParticleLifetime), removeSelf());
}

void SceneBase::LevelComplete() {
  switch (traits_.celebration) {
    case Celebration::kCheerFirst: run(cheer(), confetti()); break;
    // The same as kBurstFirst, but with input switched on first.
    case Celebration::kTouchesOn: TouchEnable(true); [[fallthrough]];
    case Celebration::kBurstFirst: run(confetti(), cheer()); break;
    case Celebration::kOverTheLetter:
      run(cheer(), particles(at(kAlphabetLetter), kConfetti));
      break;
  }
}

Action SceneBase::touches(bool on) {
  return call([this, on] { TouchEnable(on); });
}

Action SceneBase::praise() {
  return call([this] { RandomSound(); });
}

Action SceneBase::particles(Vec2 point, std::string_view plist) {
  // The name is copied, because the action runs later, when the text behind the view may be gone.
  return call([this, point, plist = std::string(plist)] { CallPartical(point, plist); });
}

Action SceneBase::cheer() { return sound("cheer_star.mp3"); }

Action SceneBase::confetti() {
  return sequence(sound(kSparkleSound), particles(at(kScreenCentre), kConfetti));
}

// ---- The end of the level ----

void SceneBase::CallBaloon() {
  TouchEnable(true);
  SceneStage = BalloonState;
  // Only for scenes whose ending has balloons: value() throws if none were built.
  balloons_.value().sendUp();
  // Ends the level even if the player pops nothing. Popping the last balloon ends it sooner.
  after(Balloons::kAllGone, [this] { AlertOpen(); });
}

void SceneBase::BalloonPop() {
  if (!balloons_ || PopupOpen()) return;
  for (Sprite* balloon : balloons_->sprites()) {
    // The loop goes on after a hit, so one touch can pop several balloons that overlap.
    if (!isTouched(*balloon) || !balloon->isVisible() || SceneStage != BalloonState) continue;
    balloon->hide();
    CallPartical(TouchPoint, kSuccessStars);
    CallSound("Balloon.mp3");
    AlertOpen();
  }
}

void SceneBase::AlertOpen() {
  // Each pop and the timer both come here. The stage lets the ending through once, and a balloon
  // still waiting below the screen holds it back.
  if (SceneStage == LevelDoneState || balloons_->anyVisible()) return;
  SceneStage = LevelDoneState;
  // This way out skips the celebration and NextLevel(), so no record is written here.
  if (traits_.ending == Ending::kLeaveAtOnce) {
    goTo(SceneId::kLevelScreen, Transition::kFade);
    return;
  }
  if (traits_.ending == Ending::kCelebrateAtOnce) {
    LevelComplete();
  } else {
    // Scheduled rather than called, so the celebration starts after this call has returned.
    after(0s, [this] { LevelComplete(); });
  }
  after(kLastCelebrationTime, [this] { NextLevel(); });
}

void SceneBase::recordLevel() {
  // Level 3, for example, stores 103 under "Unlock_3".
  ports().settings.setInt("Unlock_" + std::to_string(traits_.level), kRecordBase + traits_.level);
}

void SceneBase::NextLevel() {
  // Level 0 stands for a scene that leaves no record.
  if (traits_.level != 0) recordLevel();
  goTo(traits_.nextLevelLeadsTo, Transition::kFade);
}

}  // namespace sparkle
