/*
 * Runs a bare scene inside the test rig and checks what the shared scene base does by itself:
 * menu, popup with its banner calls, back key, praise, meter, celebrations and balloon ending. The
 * fixture opens the scene and then empties the recorded sounds and Java calls, so a test compares
 * just what it caused. Tests act through taps, keys and waits, then read sprites, settings and
 * those records. The fixture's destructor adds a check on the error log to each of its tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "scenes/mechanics/looped_sound.h"
#include "scenes/mechanics/rub.h"
#include "support/rig.h"

namespace sparkle::test {
namespace {

// Calls expected when the popup opens; the next constant holds those expected when it goes.
const Lines kToRectangleBanner{"showRectangleBanner(4)", "hideBanner"};
const Lines kToBottomBanner{"bannerAdBottom", "rectangleBannerHide"};

// An activity with no content of its own.
struct Bare final : SceneBase {
  using SceneBase::SceneBase;
  void start() override {}
  // Counts the touches that got through to the scene, so a test can tell a swallowed tap from a
  // delivered one.
  void pick() override { ++picks; }

  int picks = 0;
  LoopedSound scrub{*this, kScrubSound};
};

// Rig is a base rather than a member, so its helpers are called unqualified; it is destroyed after
// the destructor body, which can therefore still read the log.
class Kit : public testing::Test, protected Rig {
 protected:
  // Level 7 is why the balloon tests look under Unlock_7 and expect 107 there.
  Kit() { enter({.id = SceneId::kBedPuzzle, .level = 7, .ending = Ending::kCelebrate}); }
  ~Kit() override { EXPECT_EQ(log.errors, Lines{}); }

  // The records are emptied after opening, so the sounds and calls of the opening itself are not
  // counted.
  void enter(const SceneTraits& traits) {
    open(createScene<Bare>(app.game(), traits));
    audio.played.clear();
    java.calls.clear();
  }
  Bare& bare() { return dynamic_cast<Bare&>(scene()); }
  // The back key sleeps until the first TouchEnable(true), so that has to come first. The step
  // lets the opening finish; until then another press would be ignored.
  void openPopup() {
    scene().TouchEnable(true);
    pressBack();
    step();
    java.calls.clear();
  }
};

// The scale is the smaller of the two window ratios, and y may then be lifted. At 1024x768 it is
// 1024/1136, so 320 becomes 288.45 and gains 90. At 1024x600 the same 288.45 gains just 23.1, all
// that 600 leaves above the scaled height of 576.9. At 800x480 nothing is added.
TEST(Layout, LiftsUniformPointsOnTabletsButNeverPastTheSpareHeight) {
  const std::pair<Size, Vec2> centres[] = {{{1920, 1080}, {960, 540}},
                                           {{1024, 768}, {512, 378.45f}},
                                           {{800, 480}, {400, 225.35f}},
                                           {{1366, 768}, {683, 384}},
                                           {{1024, 600}, {512, 311.55f}}};
  for (const auto& [window, centre] : centres) {
    EXPECT_LT((Layout(window).GetPositionMinCompress({568, 320}) - centre).length(), 0.01f)
        << window.width;
  }
}

TEST_F(Kit, TheMenuTakesNoInputWhileItSlides) {
  tap("Settings.png");
  wait(0.3s);
  tap({600, 300});
  wait(0.1s);
  EXPECT_EQ(bare().picks, 0);
  EXPECT_EQ(sprite("MenuBtn.png").position(), (Vec2{140, 590}));
  EXPECT_EQ(sprite("BT_On_Music.png").position(), (Vec2{230, 590}));

  // This tap comes 0.4 s after the first and changes nothing: half a second later the menu still
  // stands open. The back key then closes the menu instead of opening the popup.
  tap("Settings.png");
  wait(0.5s);
  pressBack();
  EXPECT_FALSE(scene().PopupOpen());
  EXPECT_EQ(sprite("BT_On_Music.png").position(), (Vec2{230, 590}));
  wait(0.5s);
  EXPECT_EQ(sprite("BT_On_Music.png").position(), (Vec2{50, 590}));
  tap({600, 300});
  EXPECT_EQ(bare().picks, 1);
}

// The scene's last TouchEnable wins. A true given while the menu slides does not take effect at
// once, and a false given during the slide or under the popup still holds when they are done.
TEST_F(Kit, NeitherMenuNorPopupSwitchesInputOnInsideAPresentation) {
  tap("Settings.png");
  scene().TouchEnable(true);
  EXPECT_FALSE(scene().takesTouches());
  scene().TouchEnable(false);
  wait(1s);
  EXPECT_FALSE(scene().takesTouches());

  scene().TouchEnable(true);
  tap("MenuBtn.png");
  scene().TouchEnable(false);
  wait(1s);
  EXPECT_FALSE(scene().takesTouches());
  // The popup's own button answers although the scene takes no touches.
  tap("NoBtn.png");
  EXPECT_FALSE(scene().PopupOpen());
}

TEST_F(Kit, TheSoundSwitchGovernsOnlyTheMusicAndOutlivesTheScene) {
  tap("Settings.png");
  wait(0.5s);
  tap("BT_On_Music.png");
  EXPECT_FALSE(audio.musicPlays);
  // Reading the flushed values, not the pending ones, proves that the choice was written out.
  EXPECT_EQ(settings.flushed.at("SoundOn"), 0);
  EXPECT_EQ(audio.played, Lines(3, "PlayButton.mp3"));

  open(SceneId::kMainScreen);
  // The new scene already shows the button in its off state, so it took the setting over when it
  // was built.
  tap("BT_Off_Music.png");
  EXPECT_TRUE(audio.musicPlays);
}

TEST_F(Kit, TheBackKeyWakesWithTheFirstTouchEnableAndWaitsForTheOpening) {
  pressBack();
  EXPECT_FALSE(scene().PopupOpen());
  scene().TouchEnable(true);
  director.keyReleased(7);
  // Two presses without a step between them give one opening, not an opening and a closing.
  pressBack();
  pressBack();
  // The exchange also empties the list, so the later comparison sees the closing calls alone.
  EXPECT_EQ(std::exchange(java.calls, {}), kToRectangleBanner);
  step();
  tap({300, 300});
  EXPECT_EQ(bare().picks, 0);
  pressBack();
  EXPECT_EQ(java.calls, kToBottomBanner);
  EXPECT_EQ(audio.played, Lines{});

  // With its own listener the scene answers the back key without any TouchEnable before it.
  enter({.id = SceneId::kLevelAquerium, .keypad = Keypad::kOwnListener});
  pressBack();
  EXPECT_TRUE(scene().PopupOpen());
}

TEST_F(Kit, ThePopupsButtonsStopEffectsAndRestoreTheBanner) {
  bare().scrub.start();
  openPopup();
  tap("PopupMoreBtn.png");
  EXPECT_EQ(java.calls, (Lines{"moreApps", "bannerAdBottom", "rectangleBannerHide"}));
  EXPECT_TRUE(audio.looping.empty());

  openPopup();
  // A press that slides off the button before the lift must not count as a tap.
  press(centreOf(sprite("YesBtn.png")));
  move({100, 100});
  lift();
  EXPECT_FALSE(director.isReplacingScene());
  tap("YesBtn.png");
  wait(1s);
  EXPECT_EQ(screen().id(), SceneId::kLevelScreen);
}

TEST_F(Kit, ASceneThatMovesOnLeavesNoRectangleBannerAndNoLoopBehind) {
  enter({.id = SceneId::kAquariumView, .nextLevelLeadsTo = SceneId::kMainScreen});
  openPopup();
  bare().scrub.start();
  scene().NextLevel();
  wait(1s);
  EXPECT_EQ(java.calls, kToBottomBanner);
  EXPECT_TRUE(audio.looping.empty());
  // No level was given to this scene, so moving on must not leave an entry under number 0.
  EXPECT_FALSE(settings.values.contains("Unlock_0"));
}

// Fourteen calls whose first and last sounds agree fit a round of 13. Without the last call, 13
// steps hold 12 different sounds, because excellent_01.mp3 comes twice.
TEST_F(Kit, PraiseGoesRoundThirteenSteps) {
  for (int i = 0; i < 14; ++i) scene().RandomSound();
  EXPECT_EQ(audio.played.front(), audio.played.back());
  audio.played.pop_back();
  EXPECT_EQ(std::set(audio.played.begin(), audio.played.end()).size(), 12);
  EXPECT_EQ(timesPlayed("excellent_01.mp3"), 2);
}

TEST_F(Kit, TheMeterIsBuiltOncePerArmingAndGoesWithTheFinishingHit) {
  ProgressMeter& meter = scene().meter;
  // Before arm() neither showing nor advancing makes the meter appear.
  meter.ShowProgressBar();
  meter.advance(50);
  EXPECT_FALSE(meter.isVisible());

  meter.arm();
  Node dirt;
  int hits = 1;
  // RubProgress runs in the loop condition, so hits starts at 1 to count the finishing call too. A
  // hit takes one step of opacity: 255 - 254 leaves 1. Showing the meter again in the body must
  // not start it afresh.
  for (meter.ShowProgressBar(); !RubProgress(dirt, meter); ++hits) {
    meter.ShowProgressBar();
    ASSERT_TRUE(meter.isVisible());
  }
  EXPECT_EQ(hits, 254);
  EXPECT_FALSE(meter.isVisible());
}

// The fill is cut from the left of a picture that lies on the frame's own canvas, so the two
// pictures must match; and the meter lies over the top of every scene, so it stays a thin band.
TEST_F(Kit, TheMeterFillsItsTrackFromTheLeftAndStaysThin) {
  ProgressMeter& meter = scene().meter;
  meter.arm();
  meter.ShowProgressBar();
  // Draws one frame and gives the box of each picture by name; a picture drawn twice would keep
  // its last box.
  const auto drawnAt = [&](float percentage) {
    meter.advance(percentage);
    canvas.drawn.clear();
    director.draw();
    std::map<std::string, Rect> boxes;
    for (const auto& drawn : canvas.drawn) boxes[drawn.picture] = drawn.onScreen;
    return boxes;
  };
  const auto full = drawnAt(100);
  const Rect frame = full.at("ProgresBar_1.png");
  const Rect fill = full.at("ProgresBar_2.png");
  EXPECT_EQ(fill.left, frame.left);
  EXPECT_EQ(fill.right, frame.right);
  EXPECT_EQ(fill.bottom, frame.bottom);
  EXPECT_EQ(fill.top, frame.top);
  // advance sets the percentage rather than adding to it, so going from 100 back to 50 halves the
  // fill.
  EXPECT_FLOAT_EQ(drawnAt(50).at("ProgresBar_2.png").width(), frame.width() / 2);
  EXPECT_LT(frame.height(), kDesignSize.height / 16);
  EXPECT_LT(frame.width(), kDesignSize.width / 3);
}

TEST_F(Kit, EachCelebrationHasItsOrder) {
  const std::pair<Celebration, Lines> cases[] = {
      {Celebration::kCheerFirst, {"cheer_star.mp3", "particle.mp3"}},
      {Celebration::kBurstFirst, {"particle.mp3", "cheer_star.mp3"}},
      {Celebration::kTouchesOn, {"particle.mp3", "cheer_star.mp3"}},
      {Celebration::kOverTheLetter, {"cheer_star.mp3"}}};
  for (const auto& [celebration, sounds] : cases) {
    enter({.id = SceneId::kBedPuzzle, .celebration = celebration});
    // Touches are off beforehand, so finding them on afterwards can only come from the
    // celebration. The sounds wait for the next step, hence the empty list before it.
    scene().TouchEnable(false);
    scene().LevelComplete();
    EXPECT_EQ(audio.played, Lines{});
    step();
    EXPECT_EQ(audio.played, sounds);
    EXPECT_EQ(scene().takesTouches(), celebration == Celebration::kTouchesOn);
  }
}

// The popup shields the balloons from taps but does not stop their clock: the level is recorded
// just after 13 seconds, 4 before the popup and 9 under it.
TEST_F(Kit, UnpoppedBalloonsEndTheLevelEvenUnderThePopup) {
  scene().CallBaloon();
  wait(4s);
  openPopup();
  tap(centreOf(sprite("balloon1.png")));
  EXPECT_EQ(timesPlayed("Balloon.mp3"), 0);
  wait(9s);
  EXPECT_EQ(settings.get("Unlock_7"), 0);
  wait(0.1s);
  EXPECT_EQ(settings.get("Unlock_7"), 107);
}

TEST_F(Kit, PoppingTheLastBalloonEndsTheLevelOnce) {
  scene().CallBaloon();
  wait(9.6s);
  // Popping the fifteenth balloon is enough, whatever happened to the others, and a touch 30 below
  // its centre still hits it.
  tap(centreOf(sprite("balloon15.png")) - Vec2{0, 30});
  EXPECT_EQ(scene().SceneStage, LevelDoneState);
  wait(3.1s);
  EXPECT_EQ(timesPlayed("cheer_star.mp3"), 1);
  EXPECT_EQ(screen().id(), SceneId::kLevelScreen);
}

TEST_F(Kit, ALevelEndDuringTheFadeOfYesRecordsButStartsNoSecondScene) {
  scene().CallBaloon();
  // Stops shortly before the balloons run out at about 13 seconds, so that the level ends while
  // the fade begun by Yes is under way.
  wait(12.6s);
  openPopup();
  tap("YesBtn.png");
  java.calls.clear();
  wait(3s);
  EXPECT_EQ(settings.get("Unlock_7"), 107);
  EXPECT_EQ(java.calls, Lines{});  // A second level select would have asked for the banner.
}

}  // namespace
}  // namespace sparkle::test
