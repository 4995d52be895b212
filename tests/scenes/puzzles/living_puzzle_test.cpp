/*
 * Plays the living-room repair scene on a simulated screen and checks what the child would see at
 * chosen steps. Tests that look at rules and timing use the fixture's rig: they play up to a step,
 * act with one finger, then read the stage, the sprites and the meter. Tests that look at layout
 * build a rig of their own for each window size, because a window is fixed when its rig is made.
 * Play only runs forward, so a test visits its steps in the scene's order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "scenes/mechanics/repair/sewing_repair.h"
#include "scenes/puzzles/living_room/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair;
using namespace repair::living_room;

class LivingPuzzle : public testing::Test {
 protected:
  void reach(int step) { playTo(rig, SceneId::kLivingPuzzle, step); }

  // GoogleTest builds the fixture anew for each test, so no step or held tool carries over from
  // one to the next.
  RepairRig rig;
};

TEST_F(LivingPuzzle, ATowelTakenOnItsWayInHasItsMeterAndDoesNotPulse) {
  rig.open(SceneId::kLivingPuzzle);
  const Sprite& towel = rig.sprite("Towel.png");
  // The wait ends as soon as the towel's position crosses the right edge, so the towel is taken
  // while it is still sliding in.
  ASSERT_TRUE(rig.waitUntil([&] { return towel.position().x < kDesignSize.width; }));
  rig.take("Towel.png");
  const Vec2 phone = centreOf(rig.sprite("BigPhone.png"));
  rig.rubAt(phone, 5);
  EXPECT_TRUE(rig.scene().meter.isVisible());

  for (int move = 0; move < 60; ++move) {
    rig.rubAt(phone, 1);
    // A pulse changes the scale only for part of its time, so the scale is checked after every
    // single move; one check at the end could miss it.
    ASSERT_FLOAT_EQ(towel.scale().x, 0.7f);
  }
  rig.lift();
  rig.take("Towel.png");
  // The 5 rubs before the loop and the 60 in it make 65 of 255, about 25.49 percent. The towel was
  // lifted and taken again in between, so this also proves that the count outlives the hold.
  EXPECT_NEAR(rig.scene().meter.percentage(), 65 * 100 / 255.f, 0.01);
}

TEST_F(LivingPuzzle, TheGlueWaitsItsTurnAndMendsCrackAndHandset) {
  reach(kWipePhone);
  rig.wait(1.5s);
  rig.take("Giue_Tube.png");
  EXPECT_EQ(rig.scene().DragTarget, kNothingHeld);
  rig.lift();

  playOnTo(rig, kGlueCrack);
  rig.step();
  rig.carry("Giue_Tube.png", {200, 100});
  EXPECT_EQ(rig.stage(), kGlueCrack);
  rig.carry("Giue_Tube.png", {654, 308});
  EXPECT_EQ(rig.stage(), kGlueSets);
  // The two waits follow one another: the handset appears about 2.5 seconds after the glue, and
  // touches come back about 2.5 seconds after that.
  EXPECT_NEAR(rig.timeUntil([&] { return rig.shows("TeleSpeaker_2.png"); }), 2.5, 0.1);
  EXPECT_NEAR(rig.timeUntilTouches(), 2.5, 0.1);
  EXPECT_EQ(rig.sprite("Creck.png").opacity(), 0);
  EXPECT_TRUE(rig.shows("ToolPanel.png"));
}

TEST_F(LivingPuzzle, TheKeysGoBackInOrderAndLeaveWithTheCloseUp) {
  reach(kTapFirstKey);
  rig.tap("BigNumber_2.png");
  EXPECT_EQ(rig.stage(), kTapFirstKey);

  for (int key = 1; key <= 5; ++key) {
    const std::string picture = "BigNumber_" + std::to_string(key) + ".png";
    // Called for its waiting alone: each key shuts touches out for a while, and a tap made too
    // early would be lost.
    rig.timeUntilTouches();
    rig.tap(picture);
    EXPECT_EQ(rig.stage(), kTapFirstKey + key);
    EXPECT_FALSE(rig.scene().takesTouches());
  }
  EXPECT_NEAR(rig.timeUntilTouches(), 3.5, 0.1);
  EXPECT_TRUE(rig.shows("Phone.png"));
  EXPECT_FALSE(rig.shows("BigNumber_5.png"));

  rig.tap("Creck_Frem.png");
  EXPECT_EQ(rig.stage(), kTapPillow);
}

// The hand is laid out by one rule and the pillow by the other, so they drift apart.
TEST_F(LivingPuzzle, ANeedleBroughtToTheHandsFingertipSewsThePillowInAnyWindow) {
  for (const Size window : {kDesignSize, Size{1366, 768}, Size{1024, 768}, Size{800, 480}}) {
    Rig shaped({.window = window});
    playTo(shaped, SceneId::kLivingPuzzle, kSewTear);
    shaped.press(centreOf(shaped.sprite("Needle_panle.png")));
    const Rect hand = shaped.sprite("Handd.png").box();
    // The held needle goes to the middle of the hand's lower edge, which is where its fingertip
    // is.
    shaped.move({hand.centre().x, hand.bottom});
    EXPECT_EQ(shaped.scene().SceneStage, kStitching) << window.width;
  }
}

// In the close-up the hand stands by the pillow's own rule, so its fingertip finds the tear in any
// window.
TEST_F(LivingPuzzle, TheHandsFingertipFindsTheTearInAnyWindow) {
  for (const Size window : {kDesignSize, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    SCOPED_TRACE(window.width);
    Rig shaped({.window = window});
    const auto fingertip = [&] {
      const Rect hand = shaped.sprite("Handd.png").box();
      return Vec2{hand.centre().x, hand.bottom};
    };
    playTo(shaped, SceneId::kLivingPuzzle, kTapTear);
    ASSERT_TRUE(shaped.waitUntil([&] { return shaped.scene().takesTouches(); }));
    shaped.tap(fingertip());
    EXPECT_GT(shaped.stage(), kTapTear);
  }
}

// The hands of the scissors and the iron keep their place on the pillow too, whatever the screen.
TEST_F(LivingPuzzle, TheScissorsAndIronHandsKeepTheirPlaceOnThePillowInAnyWindow) {
  for (const auto& [step, tool] :
       {std::pair{kCutThreads, "scissors_Panle.png"}, std::pair{kIronSeam, "Iron_Panle.png"}}) {
    // Emptied for each tool, then filled by the first window in the list, the design size, which
    // the other windows are measured against.
    std::optional<Vec2> onDesign;
    for (const Size window : {kDesignSize, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
      SCOPED_TRACE(testing::Message() << tool << " at " << window.width);
      Rig shaped({.window = window});
      playTo(shaped, SceneId::kLivingPuzzle, step);
      ASSERT_TRUE(shaped.waitUntil([&] { return shaped.sprite(tool).opacity() == kOpaque; }));
      shaped.press(centreOf(shaped.sprite(tool)));
      ASSERT_TRUE(shaped.sprite("Handd.png").isVisible());
      const Rect pillow = sceneBox(shaped.sprite("Pillow.png"));
      const Vec2 hand = centreOf(shaped.sprite("Handd.png"));
      // The offset is a fraction of the pillow's width, so screens of different scale can be
      // compared: a hand 50 units right of the centre of a pillow 500 wide gives 0.1. Both axes
      // are divided by the width, and 0.01 allows a hundredth of it.
      const Vec2 onPillow = (hand - pillow.centre()) * (1 / pillow.width());
      if (!onDesign) onDesign = onPillow;
      EXPECT_NEAR(onPillow.x, onDesign->x, 0.01);
      EXPECT_NEAR(onPillow.y, onDesign->y, 0.01);
    }
  }
}

TEST_F(LivingPuzzle, PiecesFitOnlyTheirOwnGapAndTheSecondPairWaitsForTheFirst) {
  constexpr Vec2 kFirstGap{284, 356};
  constexpr Vec2 kSecondGap{622, 488};
  reach(kPlacePieces);
  const Sprite& first = rig.sprite("BigFrem_1.png");
  // A copy of the box, taken before the drag; `first` follows the live sprite and could not tell
  // where the piece had started.
  const Rect inPanel = first.box();
  rig.carry("BigFrem_1.png", kSecondGap);
  EXPECT_EQ(first.box().centre(), inPanel.centre());
  EXPECT_FLOAT_EQ(first.scale().x, 0.2f);

  rig.carry("BigFrem_2.png", kSecondGap);
  // Two seconds is longer than the 1.75 that the second pair needs below, so its absence means
  // that it waits for the first piece and is not merely late.
  rig.wait(2s);
  EXPECT_FALSE(rig.shows("BigFrem_3.png"));

  rig.carry("BigFrem_1.png", kFirstGap);
  EXPECT_FLOAT_EQ(first.scale().x, 0.6f);
  EXPECT_NEAR(rig.timeUntilTouches(), 1.75, 0.06);
  EXPECT_TRUE(rig.shows("BigFrem_3.png"));
  EXPECT_TRUE(rig.shows("BigFrem_4.png"));
}

TEST_F(LivingPuzzle, TheBalloonsRiseOverTheMendedRoom) {
  reach(kFrameMended);
  for (const auto* mended : {"Phone.png", "Pillow_Complet.png", "Frem.png"}) {
    EXPECT_TRUE(rig.shows(mended)) << mended;
  }
  for (const auto* closeUp : {"TelephoneBG.png", "PilllowBG.png", "FremBG.png", "BigFrem_4.png"}) {
    EXPECT_FALSE(rig.shows(closeUp)) << closeUp;
  }
}

}  // namespace
}  // namespace sparkle::test
