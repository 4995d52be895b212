/*
 * Covers the guitar repair and the flower pots, using the scene's named steps instead of bare
 * stage numbers. Most tests play to a step, wait until touches are taken again, and then act as a
 * player would, including taps that come too early and drops in the wrong place. Sounds are not
 * cleared on the way, so tests that play to a step first compare counts before and after. One test
 * leaves the shared fixture and builds its own rig for each window size.
 */
#include <gtest/gtest.h>

#include "scenes/puzzles/drawing_room/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair::drawing_room;

// A point where a tap or a drop is expected to hit nothing useful.
constexpr Vec2 kNowhere{760, 60};
constexpr Vec2 kButtonSlots[] = {{960, 220}, {940, 150}, {1015, 220}, {995, 150}};

class DrawingPuzzle : public testing::Test {
 protected:
  // Playing to a step can leave touches off while that step is presented, so the wait is needed
  // before a test can act.
  void reach(Step step) {
    playTo(rig, SceneId::kDrawingPuzzle, step);
    rig.timeUntilTouches();
    rig.step();
  }

  // The outline may belong to another flower, which lets a test try a wrong drop as well as a
  // right one.
  void carryFlower(int flower, int toOutline) {
    rig.carry(numbered("SetFlower_", flower),
              centreOf(rig.sprite(numbered("FlwrShadow_", toOutline))));
  }

  RepairRig rig;
};

TEST_F(DrawingPuzzle, OnlyTheTowelAnswersOnceTheToolsAreInAndItBringsTheHand) {
  rig.open(SceneId::kDrawingPuzzle);
  // The time without touches is measured from the moment the wiping step begins, not from the
  // opening of the scene.
  rig.waitUntil([&] { return rig.stage() == kWipeGuitar; });
  EXPECT_EQ(rig.timeUntilTouches(), 1.75);
  EXPECT_EQ(rig.timesPlayed("Button.mp3"), 4);

  rig.tap("Velder.png");
  rig.tap(kButtonSlots[0]);
  EXPECT_EQ(rig.timesPlayed("BtnClick.mp3"), 0);
  EXPECT_FALSE(rig.shows("Handd.png"));

  rig.take("Towel.png");
  EXPECT_TRUE(rig.shows("Handd.png"));
}

TEST_F(DrawingPuzzle, AfterOneWeldOnlyTheOtherCrackIsMarked) {
  reach(kWeldCracks);
  // The welder's tip lies away from the finger. To weld a point, the finger goes 90 right of and
  // 80 below it.
  const Vec2 tipToFinger{90, -80};
  const Vec2 longCrack = centreOf(rig.sprite("Creck_01.png"));
  const Vec2 shortCrack = centreOf(rig.sprite("Creck_02.png"));

  rig.take("Velder.png");
  rig.rubAt(shortCrack + tipToFinger, 5);
  rig.lift();
  EXPECT_EQ(rig.stage(), kWeldCracks);
  // The hint belongs to the held tool: it is gone after the lift and comes back with the next
  // grab, now over the crack that is still open.
  EXPECT_FALSE(rig.shows("BlueHint.png"));

  rig.take("Velder.png");
  ASSERT_TRUE(rig.shows("BlueHint.png"));
  EXPECT_NEAR(centreOf(rig.sprite("BlueHint.png")).x, longCrack.x, 1);
  rig.rubAt(longCrack + tipToFinger, 5);
  rig.lift();
  EXPECT_EQ(rig.stage(), kFitButtons);
}

TEST_F(DrawingPuzzle, ButtonsFlyOneAtATimeInAnyOrderAndEachCountsOnce) {
  reach(kFitButtons);
  const Vec2 lowestPeg{602, 446};
  const int clicksBefore = rig.timesPlayed("BtnClick.mp3");
  // Four taps land on three slots and one peg, out of order, and each must give one click. The
  // step holds until the fifth tap, on the slot left out, completes the set.
  for (const Vec2 tap : {kButtonSlots[3], lowestPeg, kButtonSlots[0], kButtonSlots[2]}) {
    rig.tap(tap);
    EXPECT_EQ(rig.timeUntilTouches(), 0.5);
  }
  EXPECT_EQ(rig.timesPlayed("BtnClick.mp3"), clicksBefore + 4);
  EXPECT_EQ(rig.stage(), kFitButtons);

  rig.tap(kButtonSlots[1]);
  rig.timeUntilTouches();
  EXPECT_EQ(rig.stage(), kTapGuitar);
}

TEST_F(DrawingPuzzle, TheGuitarWaitsForTheHandAndIsPraisedTwice) {
  reach(kTapGuitar);
  const Vec2 onGuitar{376, 300};
  // This tap comes before the hand and has to be ignored. The stage is checked after the hand has
  // come and a tap beside the guitar has failed too.
  rig.tap(onGuitar);
  ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("Handd.png"); }));
  rig.tap(kNowhere);
  EXPECT_EQ(rig.stage(), kTapGuitar);

  // The count is taken just before the tap because earlier repairs have already played this sound.
  const int burstsBefore = rig.timesPlayed("particle.mp3");
  rig.tap(onGuitar);
  rig.wait(0.5s);
  EXPECT_TRUE(rig.shows("Guiter2.png"));
  EXPECT_EQ(rig.timesPlayed("particle.mp3"), burstsBefore + 2);
  EXPECT_NEAR(rig.timeUntil([&] { return rig.shows("Guiter.png"); }), 2, 0.06);
}

// The guitar is laid out by one rule in every window, and its hand with it: the fingertip keeps its
// place on the dirt, and a tap at it is taken on the guitar.
TEST(DrawingPuzzleWindows, TheHandsFingertipKeepsItsPlaceOnTheGuitarInAnyWindow) {
  // Filled in by the first window in the list, which therefore has to be the design size. The
  // others are compared with it.
  Vec2 onDirtAtDesignSize;
  for (const Size window : {kDesignSize, Size{1024, 768}, Size{2048, 1536}, Size{2400, 1080}}) {
    SCOPED_TRACE(window.width);
    Rig shaped({.window = window});
    const auto fingertip = [&] {
      const Rect hand = sceneBox(shaped.sprite("Handd.png"));
      return Vec2{hand.centre().x, hand.bottom};
    };
    playTo(shaped, SceneId::kDrawingPuzzle, kWipeGuitar);
    shaped.waitUntil([&] { return shaped.scene().takesTouches(); });
    shaped.take("Towel.png");
    const Rect dirt = sceneBox(shaped.sprite("GuitarDirt.png"));
    // The fingertip is expressed as a fraction of the dirt's box, so 0.5 means its middle whatever
    // the window's scale. Plain coordinates would differ between windows.
    const Vec2 onDirt{(fingertip().x - dirt.left) / dirt.width(),
                      (fingertip().y - dirt.bottom) / dirt.height()};
    if (window.width == kDesignSize.width) onDirtAtDesignSize = onDirt;
    EXPECT_NEAR(onDirt.x, onDirtAtDesignSize.x, 0.02);
    EXPECT_NEAR(onDirt.y, onDirtAtDesignSize.y, 0.02);
    shaped.lift();

    playTo(shaped, SceneId::kDrawingPuzzle, kTapGuitar);
    ASSERT_TRUE(shaped.waitUntil([&] { return shaped.shows("Handd.png"); }));
    // Two units above the fingertip keeps the tap clear of the hand's very edge.
    shaped.tap(fingertip() + Vec2{0, 2});
    EXPECT_EQ(shaped.stage(), kToolsLeave);
  }
}

TEST_F(DrawingPuzzle, APotTappedBeforeTheHandComesBringsNoHand) {
  reach(kBackInRoom);
  ASSERT_FALSE(rig.shows("Handd.png"));
  rig.tap("Flower_1.png");
  // The wait covers the time in which the hand could still appear, so the later check proves that
  // the tap called it off.
  EXPECT_EQ(rig.timeUntilTouches(), 2.25);
  EXPECT_EQ(rig.stage(), kPlaceFlowers);
  EXPECT_FALSE(rig.shows("Handd.png") || rig.shows("FlwrShadow_1.png"));
}

TEST_F(DrawingPuzzle, AFlowerTakenOffItsStemHasToBePlacedAgain) {
  reach(kPlaceFlowers);
  const Sprite& first = rig.sprite("SetFlower_1.png");
  carryFlower(1, 5);
  EXPECT_EQ(first.position(), (Vec2{975, 545})) << "another flower's stem does not take it";

  // The outline shows once its flower stands on it and hides when the flower is taken off again,
  // so it doubles as the sign of a placed flower.
  carryFlower(1, 1);
  EXPECT_TRUE(rig.shows("FlwrShadow_1.png"));
  rig.carry("SetFlower_1.png", kNowhere);
  EXPECT_EQ(first.position(), (Vec2{975, 545}));
  EXPECT_FALSE(rig.shows("FlwrShadow_1.png"));

  for (const int flower : {4, 2, 5, 3}) carryFlower(flower, flower);
  // Two seconds is longer than the 1.5 that the ending takes, so a scene that wrongly counted the
  // removed flower would have moved on by now.
  rig.wait(2s);
  EXPECT_EQ(rig.stage(), kPlaceFlowers);

  carryFlower(1, 1);
  EXPECT_NEAR(rig.timeUntil([&] { return rig.stage() == BalloonState; }), 1.5, 0.06);
  EXPECT_TRUE(rig.shows("Flower_2.png"));
  EXPECT_FALSE(rig.shows("SetFlower_1.png") || rig.shows("FlwrShadow_1.png"));
}

}  // namespace
}  // namespace sparkle::test
