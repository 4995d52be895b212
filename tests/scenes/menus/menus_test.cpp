/*
 * Drives the title screen and the level select through a whole game rig, by taps, drags, the wheel
 * and the back key, and judges them by the open scene, the sprites' places and the calls that
 * reach Java. Each test builds its own rig, so nothing carries over between them. Several tests
 * wait 4 s after opening the level select, so that its boards have come in before they are
 * measured or dragged; the intro test leaves that wait out on purpose. Recorded Java calls are
 * cleared just before the action under test, since opening a scene may add some of its own.
 */
#include <gtest/gtest.h>

#include "support/driver.h"

namespace sparkle::test {
namespace {

// Moves in ten equal steps and leaves the finger down, so a test can look at the boards in mid
// drag and must lift by itself to get a fling. The bound of 1.05 lies between the tenth and an
// eleventh step, so rounding in the repeated 0.1 cannot change their number.
void swipe(Rig& rig, Vec2 from, float distance) {
  rig.press(from);
  for (float share = 0.1f; share < 1.05f; share += 0.1f) rig.move(from + Vec2{distance * share, 0});
}

TEST(MainScreen, ItsStarsNeverPileUp) {
  Rig rig;
  Memory memory;
  for (int i = 0; i < 200; ++i) {
    // 200 looks at 0.35 s apart cover 70 s, long enough for a slow build-up of stars to show.
    rig.wait(0.35s);
    const auto stars = Sight(rig.screen(), rig.random, memory).all("Star22.png").size();
    ASSERT_TRUE(stars >= 5 && stars <= 15) << stars;
  }
}

TEST(MainScreen, ThePopupBarsItsButtonsAndYesQuits) {
  Rig rig;
  rig.tap("ExitBtn.png");
  rig.pressBack();
  rig.wait(0.5s);
  rig.tap("MS_Play.png");
  // Leaves time for a scene change to finish, so a tap that reached the play button behind the
  // popup would be noticed.
  rig.wait(1s);
  ASSERT_EQ(rig.screen().id(), SceneId::kMainScreen);

  rig.java.calls.clear();
  rig.tap("PopupMoreBtn.png");
  EXPECT_EQ(rig.java.calls, (Lines{"bannerAdBottom", "rectangleBannerHide", "moreApps"}));
  rig.pressBack();
  rig.step();
  rig.tap("YesBtn.png");
  EXPECT_TRUE(rig.director.hasEnded());
}

TEST(LevelScreen, EveryBoardComesIntoViewOverALandscapeThatFillsTheWindow) {
  for (const Size size : {Size{800, 480}, Size{1024, 768}, Size{1136, 640}, Size{2400, 1080}}) {
    SCOPED_TRACE(size.width);
    Rig rig({.window = size});
    rig.open(SceneId::kLevelScreen);
    // Draws one fresh frame and looks for a background picture over the point. The box is grown by
    // 0.01 so that rounding at the window's very edge does not count as a gap.
    const auto landscapeCovers = [&](Vec2 point) {
      rig.canvas.drawn.clear();
      rig.director.draw();
      return std::ranges::any_of(rig.canvas.drawn, [&](const FakeCanvas::Drawn& drawn) {
        return drawn.picture.starts_with("bg") && drawn.onScreen.grown(0.01f).contains(point);
      });
    };
    rig.wait(4s);
    EXPECT_GE(sceneBox(rig.sprite("Level_Swiming.png")).left, 0);
    EXPECT_TRUE(landscapeCovers({0, 0}) && landscapeCovers({0, size.height}));
    // Ten swipes of half a window ask for five window widths, more than enough to reach the far
    // end of the boards.
    for (int i = 0; i < 10; ++i) swipe(rig, {size.width - 10, 10}, -size.width / 2);
    EXPECT_LE(sceneBox(rig.sprite("Level_Car.png")).right, size.width);
    EXPECT_TRUE(landscapeCovers({size.width, size.height}));
  }
}

TEST(LevelScreen, ADragFromABoardScrollsAndFlingsInsteadOfOpening) {
  Rig rig;
  rig.open(SceneId::kLevelScreen);
  rig.wait(4s);
  const Sprite& board = rig.sprite("Level_Dish.png");
  swipe(rig, centreOf(board), -200);
  EXPECT_NEAR(centreOf(board).x, 660, 0.1);
  rig.lift();
  rig.wait(2s);
  // The drag alone left the board at 660, so the fling must have carried it more than 160 further.
  EXPECT_LT(centreOf(board).x, 500);
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
}

// A mouse wheel or a touchpad's swipe over a board drags the boards as a finger does, with no fling
// and no tap; over the chrome it does nothing, and a finger that is down keeps the boards.
TEST(LevelScreen, AWheelDragsTheBoardsAndOpensNothing) {
  Rig rig;
  rig.open(SceneId::kLevelScreen);
  rig.wait(4s);
  const Sprite& board = rig.sprite("Level_Dish.png");
  const auto wheel = [&](Vec2 over, float distance) {
    rig.director.scrollWheel(rig.toView(over), distance);
    // Long enough for a fling to show: it would move the board off the exact sums checked below,
    // such as -200 + 5 = -195.
    rig.wait(1.5s);
    return centreOf(board).x;
  };
  const float start = centreOf(board).x;
  rig.java.calls.clear();
  EXPECT_NEAR(wheel(centreOf(board), -200), start - 200, 0.1);
  EXPECT_NEAR(wheel(centreOf(board), 5), start - 195, 0.1);
  EXPECT_NEAR(wheel(centreOf(rig.sprite("homeBtn.png")), -200), start - 195, 0.1);
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
  // Opening a board asks Java for an advertisement, as the intro test shows, so an empty list
  // rules out even an opening that has only begun.
  EXPECT_EQ(rig.java.calls, Lines{});
  rig.press(centreOf(board));
  EXPECT_NEAR(wheel(centreOf(board), 100), start - 195, 0.1);
}

TEST(LevelScreen, DuringTheIntroShutteredBoardsOpenNothingAndOthersOpenAtOnce) {
  Rig rig;
  rig.open(SceneId::kLevelScreen);
  rig.java.calls.clear();
  rig.tap("Level_Jigsaw.png");
  rig.tap("Level_ColorBook.png");
  EXPECT_EQ(rig.java.calls, Lines{});
  rig.tap("Level_Alphabet.png");
  EXPECT_EQ(rig.java.calls, Lines{"interstitialAd"});
}

TEST(LevelScreen, HomeFadesAndBackCutsToTheTitle) {
  Rig rig;
  rig.open(SceneId::kLevelScreen);
  rig.pressBack();
  rig.step();
  EXPECT_EQ(rig.screen().id(), SceneId::kMainScreen);

  rig.open(SceneId::kLevelScreen);
  rig.tap("homeBtn.png");
  // The second tap falls into the fade and must not start another return.
  rig.tap("homeBtn.png");
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
  rig.wait(1s);
  EXPECT_EQ(rig.screen().id(), SceneId::kMainScreen);
  // Once for the first title screen, once after the back key and once after the home button. A
  // doubled return would make it four.
  EXPECT_EQ(rig.timesPlayed("TitleOFgame.mp3"), 3);
}

}  // namespace
}  // namespace sparkle::test
