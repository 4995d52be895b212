/*
 * Runs the title screen: the logo flies in, the play button pulses, clouds drift and two sets of
 * stars twinkle by turns. The constructor adds the sprites and starts their motions, and the two
 * star methods then keep calling each other through one-second delays. Touches are tested against
 * the buttons one after another, unless the exit popup is open, and released keys are passed to
 * the popup.
 */
#include "scenes/menus/main_screen.h"

#include <array>
#include <span>

#include "engine/director.h"
#include "scenes/kit/motions.h"
#include "scenes/menus/cloud_drift.h"

namespace sparkle::menus {
namespace {

constexpr float kArtScale = 0.6f;
constexpr float kPlayPeak = 0.62f;
constexpr float kButtonBounce = 1.1f;

// Starts far below its landing place and at scale 0, so it is unseen until the constructor's jump
// brings it up and lets it grow.
constexpr Prop kLogo{.picture = "MS_Title.png", .at = Stretched{282, -1000}, .scale = 0, .z = 5};
constexpr Stretched kLogoLanding{282, 202};
constexpr Prop kPlay{
    .picture = "MS_Play.png", .at = Stretched{610, 200}, .scale = kArtScale, .z = 5};
constexpr Prop kMoreApps{.picture = "MS_MoreApps.png", .at = Stretched{55, 588}, .z = 200};
constexpr Stretched kSoundButton{55, 488};
constexpr Prop kExit{.picture = "ExitBtn.png", .at = Stretched{1076, 580}, .z = 2};
constexpr std::array<Prop, 4> kScenery{{
    backdrop("MainScreenBG.png"),
    {.picture = "WhichCharacter.png", .at = Stretched{117, 326}, .scale = kArtScale, .z = 2},
    {.picture = "PrincessCharacter.png", .at = Stretched{450, 322}, .scale = kArtScale, .z = 2},
    {.picture = "BigHome.png", .at = Stretched{882, 306}, .scale = PerAxis{kArtScale}, .z = 2},
}};
// Taken by index for the clouds of CloudDrift, so there must be one for each of the three.
constexpr std::array kCloudOpacities{200, 255, 225};

struct Star {
  Stretched at;
  Seconds wait;
};

constexpr std::array<Star, 5> kFirstStars{{{{43, 506}, 0s},
                                           {{428, 592}, 0s},
                                           {{720, 414}, 0.3s},
                                           {{1096, 442}, 0.2s},
                                           {{924, 588}, 0.5s}}};
constexpr std::array<Star, 5> kSecondStars{{{{230, 324}, 0.2s},
                                            {{173, 88}, 0.8s},
                                            {{538, 226}, 0.4s},
                                            {{848, 190}, 0.7s},
                                            {{434, 410}, 0.5s}}};

// A star waits, grows for 0.7 seconds through half a turn, shrinks for 0.7 and removes itself.
// Without the removal, sprites would pile up, as new ones are added on each call.
void StarTwinkle(Screen& screen, std::span<const Star> stars) {
  for (const Star& star : stars) {
    screen.add({.picture = "Star22.png", .at = star.at, .scale = 0, .z = 5})
        .run(delay(star.wait), together(scaleTo(0.7s, screen.scaled(1)), turnBy(0.7s, 180)),
             scaleTo(0.7s, 0), removeSelf());
  }
}

constexpr float kLogoJumpHeight = 100;

}  // namespace

MainScreen::MainScreen(Game& game)
    : Screen(game, SceneId::kMainScreen),
      TitleLogo(add(kLogo)),
      TitlePlay(add(kPlay)),
      TitleMoreApps(add(kMoreApps)),
      soundSwitch_(*this, kSoundButton, kButtonBounce),
      popup_(*this,
             {.leave = [&game] { game.director.end(); }, .moreOrder = MoreOrder::kCloseFirst}) {
  for (const Prop& prop : kScenery) add(prop);
  // Added after the scenery, with which it shares z 2, and so not in the initialiser list like the
  // other buttons.
  TitleExit = &add(kExit);

  // Easing back out carries the logo a little past its landing place and size before it settles.
  TitleLogo.run(easeBackOut(
      together(scaleTo(2s, scaled(kArtScale)), jumpTo(2s, at(kLogoLanding), kLogoJumpHeight))));
  TitlePlay.run(pulse(0.5s, scaled(kPlayPeak), scaled(kArtScale)));
  after(0s, [this] { StarAnimation_1(); });
  const auto clouds = CloudDrift(*this, 0);
  for (std::size_t i = 0; i < clouds.size(); ++i) clouds[i]->setOpacity(kCloudOpacities[i]);

  ports().log.debug("Test...10");
  BannerSquash();
  CallSound("TitleOFgame.mp3");
  soundSwitch_.SoundCheck();
}

void MainScreen::StarAnimation_1() {
  StarTwinkle(*this, kFirstStars);
  // Starts the other set after one second, while stars of this one may still be shrinking. A set
  // returns every two seconds, longer than the 1.4 a star is seen, so no star overlaps its
  // successor.
  after(1s, [this] { StarAnimation_2(); });
}

void MainScreen::StarAnimation_2() {
  StarTwinkle(*this, kSecondStars);
  after(1s, [this] { StarAnimation_1(); });
}

void MainScreen::TouchOnSprite() {
  // While the popup is open, the buttons beneath it must not react.
  if (popup_.isOpen()) return;
  if (isTouched(TitleMoreApps)) {
    CallSound(kButtonClick);
    game().ads.MoreGame();
  } else if (isTouched(soundSwitch_.SoundButton)) {
    soundSwitch_.tap();
  } else if (isTouched(TitlePlay)) {
    CallSound(kButtonClick);
    // The level screen opens from the end of the bounce, so the press is seen before the scene
    // changes.
    TitlePlay.run(pressBounce(scaled(kPlayPeak), scaled(kArtScale), 0.3s),
                  call([this] { callLevelScreen(); }));
  } else if (isTouched(*TitleExit)) {
    popup_.openFrom(*TitleExit, kButtonBounce);
  }
}

void MainScreen::callLevelScreen() { goTo(SceneId::kLevelScreen, Transition::kCut); }

void MainScreen::keyReleased(int keyCode) {
  logReleasedKey(*this, keyCode);
  popup_.keyReleased(keyCode);
}

}  // namespace sparkle::menus
