/*
 * Drives the bathroom repair scene through a simulated rig and checks what a player would see,
 * hear and be able to touch. Tests start by playing to a numbered stage, then send touches and
 * read back opacities, positions, sounds and the stage. A tool is taken, rubbed and lifted in
 * separate calls, because progress shows during the rub while the stage moves on at the lift. The
 * rig's clock advances inside the timing helpers, so consecutive time checks measure from where
 * the previous one ended, and their order matters.
 */
#include <gtest/gtest.h>

#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

// The rig is a base class here, so tests call its helpers directly and hand themselves to playTo
// as the rig.
class BathPuzzle : public testing::Test, protected RepairRig {
 protected:
  // Sounds are cleared last, so later counts hold just what the test itself causes, not what
  // playing up to the stage left behind.
  void reach(int stage) {
    playTo(*this, SceneId::kBathPuzzle, stage);
    step();
    audio.played.clear();
  }
  std::string loop() const { return audio.looping.empty() ? "" : audio.looping.begin()->second; }
};

TEST_F(BathPuzzle, OnlyTheToolWhoseTurnItIsCanBeTaken) {
  reach(21);
  for (const auto outOfTurn : {"Towel.png", "DirtyToilet.png", "BrokenMirror.png"}) tap(outOfTurn);
  EXPECT_EQ(audio.played, Lines{});
  take("WaterSpray.png");
  EXPECT_EQ(scene().DragTarget, 21);
}

// Each hit adds one to the leak's opacity, so 253 hits show as 253 and survive the lift. One more
// hit makes 254, which ends the job: meter and hand go, and the five surplus hits must not praise
// a second time. The stage still waits for the lift.
TEST_F(BathPuzzle, SprayingLightsTheLeakAndKeepsItsProgressOverALift) {
  reach(21);
  const Vec2 wall = at(Uniform{460, 250});
  take("WaterSpray.png");
  rubAt(wall, 253);
  EXPECT_EQ(loop(), "add_powder.mp3");
  // Moving the held spray off the wall has to silence the loop even though the finger is still
  // down.
  move(at(Uniform{1100, 50}));
  EXPECT_EQ(loop(), "");
  lift();
  EXPECT_EQ(stage(), 21);
  EXPECT_EQ(sprite("LiquidDrop.png").opacity(), 253);

  take("WaterSpray.png");
  EXPECT_TRUE(scene().meter.isVisible());
  rubAt(wall, 1);
  EXPECT_FALSE(scene().meter.isVisible());
  EXPECT_FALSE(shows("Handd.png"));
  rubAt(wall, 5);
  EXPECT_EQ(timesPlayed("particle.mp3"), 1);
  EXPECT_EQ(stage(), 21);

  lift();
  EXPECT_EQ(loop(), "");
  EXPECT_EQ(timeUntilTouches(), 0.5);
  EXPECT_EQ(stage(), 22);
  EXPECT_EQ(sprite("BtWallBigFrem.png").opacity(), 255);
  EXPECT_EQ(sprite("BtWallBigFrem.png").position(), at(Uniform{460, 326}));
}

// The cement is rubbed 257 times, three past its end at 254. If those three were carried over, 253
// hits of colour would count as 256 and finish the coat. It has to stay at 253, with its tool
// still on offer.
TEST_F(BathPuzzle, TheColourCoatNeedsItsOwnHitsAfterTheCementWasRubbedPastItsEnd) {
  reach(27);
  const Vec2 wall = at(Uniform{500, 300});
  take("ToolCement.png");
  EXPECT_FALSE(shows("ToolCement.png"));
  rubAt(wall, 257);
  EXPECT_EQ(loop(), "");
  lift();
  timeUntilTouches();

  take("Color_Tool.png");
  rubAt(wall, 253);
  lift();
  EXPECT_EQ(stage(), 28);
  EXPECT_EQ(sprite("Bt_wall_Color.png").opacity(), 253);
  EXPECT_TRUE(shows("Color_Tool.png"));
  EXPECT_FALSE(shows("ColorUse.png"));
}

TEST_F(BathPuzzle, TheInsectsStartToWiggleAsTheToiletOpens) {
  reach(1);
  tap("DirtyToilet.png");
  wait(1s);
  EXPECT_NEAR(sprite("Bt_UnderDirt_6.png").rotation(), 10, 0.5);
  EXPECT_NEAR(sprite("Bt_UnderDirt_7.png").rotation(), -10, 0.5);
}

TEST_F(BathPuzzle, EachInsectIsSprayedOnceAndTheLastOneCounts) {
  reach(3);
  // The spray hits away from the finger, so the touch goes 75 left of and 90 below the insect's
  // centre. Insects 1 to 5 are pictures 6 to 10.
  const auto aimAt = [&](int insect) {
    return centreOf(sprite(numbered("Bt_UnderDirt_", 5 + insect))) - Vec2{75, 90};
  };
  take("Bt_insect_Sprey_bottal.png");
  // Three hits on each of four insects must give four sounds, not twelve, and insect 3 is left
  // over to complete the stage.
  for (const int insect : {5, 2, 4, 1}) rubAt(aimAt(insect), 3);
  lift();
  EXPECT_EQ(timesPlayed("pop_up_open.mp3"), 4);
  EXPECT_EQ(stage(), 3);
  carry("Bt_insect_Sprey_bottal.png", aimAt(3));
  EXPECT_EQ(stage(), 4);
}

TEST_F(BathPuzzle, TheHandCirclesTheBowlWhileTheBrushIsHeld) {
  reach(5);
  take("Bt_Dark_Remover.png");
  // The hand should reach one corner per half second, so each check relies on the waits before it.
  // The 12 units allow for being slightly off the corner at that moment.
  for (const Uniform corner : {Uniform{620, 346}, {554, 182}, {440, 210}, {404, 338}, {502, 378}}) {
    wait(0.5s);
    EXPECT_LT((sprite("Handd.png").position() - at(corner)).length(), 12);
  }
  lift();
  EXPECT_FALSE(shows("Handd.png"));
}

// Foam rubbed 254 times stays at opacity 254, one short of full. The remover then needs just 253
// hits, although the other dirt layer still stands at 2, which is 255 less 253. A meter waiting
// for that layer would stay on screen.
TEST_F(BathPuzzle, TheMeterGoesWithFoamThatNeverReachedFullOpacity) {
  reach(7);
  take("ToiletCleaner.png");
  rubAt(at(Uniform{585, 200}), 254);
  lift();
  timeUntilTouches();
  ASSERT_EQ(sprite("Bt_UnderDirt_3.png").opacity(), 254);

  take("LiquidRemover.png");
  rubAt(at(Uniform{530, 380}), 253);
  EXPECT_FALSE(scene().meter.isVisible());
  EXPECT_EQ(sprite("Bt_UnderDirt_2.png").opacity(), 2);
  lift();
  EXPECT_EQ(stage(), 9);
}

TEST_F(BathPuzzle, TheFlushClicksForThreeSecondsAndLeadsToTheMirror) {
  reach(10);
  tap("WaterCleanerUse1.png");
  // The three waits follow one another: 3 seconds, 2.5 more, then 2 more until touches return, 7.5
  // in all after the tap.
  EXPECT_EQ(timeUntil([&] { return shows("WaterCleaner.png"); }), 3);
  EXPECT_EQ(sprite("Bt_UnderDirt_1.png").scale(), Scale(0));
  EXPECT_EQ(timeUntil([&] { return shows("CleanToilet.png"); }), 2.5);
  EXPECT_EQ(timeUntilTouches(), 2);
  EXPECT_EQ(timesPlayed("BtnClick.mp3"), 6);
  EXPECT_EQ(sprite("Handd.png").rotation(), -90);
}

TEST_F(BathPuzzle, TheMirrorMarksOnlyItsDrySpotsAndOnlyWhileTheSprayIsHeld) {
  reach(15);
  // Several nodes share the hint's picture, so visible ones are counted over the whole screen
  // instead of looking up a single sprite.
  const auto markers = [&] {
    Memory memory;
    const Sight sight(screen(), random, memory);
    return std::ranges::count_if(sight.all("BlueHint.png"), &Node::isVisible);
  };
  take("WaterSpray.png");
  EXPECT_EQ(markers(), 3);
  // The finger is held 45 left of and 100 below the spot at (498, 482) that the spray is to wet.
  // That spot must be missing when the spray is taken again, leaving two of three markers.
  move(at(Uniform{498 - 45, 482 - 100}));
  lift();
  EXPECT_EQ(markers(), 0);
  take("WaterSpray.png");
  EXPECT_EQ(markers(), 2);
}

TEST_F(BathPuzzle, TheGlassGoesInAfterBothGluePassesAndInOrder) {
  reach(19);
  tap("GlueTube.png");
  EXPECT_EQ(timeUntilTouches(), 2.5);
  EXPECT_EQ(sprite("Bt_Glue_02.png").opacity(), 255);
  EXPECT_EQ(sprite("Bt_Glue_03.png").opacity(), 0);
  tap("GlueTube.png");
  EXPECT_EQ(timeUntilTouches(), 2.5);

  // The second piece is offered too early, on its own place, and must leave the stage at 222. Once
  // the first piece is in, its glue gives way to the glue for the next one.
  carry("02_Pice.png", at(Uniform{553, 273}));
  EXPECT_EQ(stage(), 222);
  carry("01_Pice.png", at(Uniform{510, 466}));
  EXPECT_EQ(timeUntilTouches(), 1);
  EXPECT_EQ(sprite("Bt_Glue_02.png").opacity(), 0);
  EXPECT_EQ(sprite("Bt_Glue_04.png").opacity(), 255);
}

// Each piece takes its own crack lines away, and the last one leaves the glass whole.
TEST_F(BathPuzzle, TheMendedMirrorKeepsNoCrackAndShines) {
  reach(222);
  carry("01_Pice.png", at(Uniform{510, 466}));
  EXPECT_EQ(timeUntil([&] { return sprite("Bt_MirrorCreck_1.png").opacity() == 0; }), 0.5);
  EXPECT_EQ(sprite("Bt_MirrorCreck_2.png").opacity(), 255);
  EXPECT_TRUE(shows("BigMirror1.png"));
  // Touches are off while the first piece settles, so the second can be carried only after this
  // wait.
  timeUntilTouches();

  carry("02_Pice.png", at(Uniform{553, 273}));
  EXPECT_TRUE(shows("BigMirror2.png"));
  EXPECT_FALSE(shows("Set_Pice_01.png"));
  EXPECT_FALSE(shows("Set_Pice_02.png"));
  for (const auto* gone : {"Bt_MirrorCreck_2.png", "Bt_Glue_03.png", "Bt_Glue_04.png"}) {
    EXPECT_FALSE(shows(gone)) << gone;
  }
  // What follows keeps its time: the tools leave a second later, and the balloons rise as they
  // are gone.
  EXPECT_EQ(timesPlayed("particle.mp3"), 2);
  EXPECT_EQ(timeUntil([&] { return stage() == 225; }), 1);
  EXPECT_EQ(timeUntil([&] { return stage() == BalloonState; }), 0.75);
  EXPECT_TRUE(shows("FullMirror.png"));
}

}  // namespace
}  // namespace sparkle::test
