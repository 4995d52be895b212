/*
 * Plays the toy-room repair scene and checks its sewing, welding, screwing and spraying steps,
 * mostly by counting which pictures are in sight. Each test plays up to a step, takes a tool,
 * moves it and often lifts it, since some steps count at the touch and others only at the lift.
 * Positions are given by layout rule and turned into screen points by the rig. Where several steps
 * are tried in one test, they stand in the order of play, because the rig carries on from one to
 * the next.
 */
#include <gtest/gtest.h>

#include "scenes/mechanics/repair/sewing_repair.h"
#include "scenes/puzzles/toy_room/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair;
using namespace repair::toy_room;

class ToyPuzzle : public testing::Test {
 protected:
  void reach(int step) { playTo(rig, SceneId::kToyPuzzle, step); }
  void moveTo(Place place) { rig.move(rig.at(place)); }

  int countShown(std::string_view picture) const {
    int count = 0;
    rig.screen().visitVisible([&](Node& node, const engine::Affine&) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      // The cast gives null for a node that is not a sprite, and the condition then adds 0; a
      // match adds 1. Several sprites may share one picture, which is why they are counted and not
      // looked up.
      count += sprite && sprite->picture() == picture;
    });
    return count;
  }

  RepairRig rig;
};

TEST_F(ToyPuzzle, ANeedleBroughtToTheHandSewsTheTear) {
  reach(kSewTear);
  rig.take("JNeedle.png");
  const Sprite& hand = rig.sprite("Handd.png");
  ASSERT_TRUE(hand.isVisible());
  rig.move(hand.position());
  EXPECT_EQ(rig.stage(), kStitching);
  EXPECT_FALSE(rig.scene().takesTouches());
  EXPECT_EQ(countShown("JRope_Cut_01.png"), 0);

  // The thread is not there at the touch that starts the stitching; by 1.1 seconds the tear has
  // gone and one thread has taken its place.
  rig.wait(1.1s);
  EXPECT_EQ(rig.sprite("Dameg_01.png").opacity(), 0);
  EXPECT_EQ(countShown("JRope_Cut_01.png"), 1);
}

TEST_F(ToyPuzzle, OnlyTheSewingToolWhoseTurnItIsCanBeTaken) {
  // The stage number of each turn is also the code that `DragTarget` holds while that turn's tool
  // is in the hand, so one table serves both checks.
  constexpr std::pair<int, std::string_view> kTurns[] = {{kSewTear, "JNeedle.png"},
                                                         {kCutThreads, "scissors_Panle.png"},
                                                         {kIronSeam, "Iron_Panle.png"}};
  reach(kSewTear);
  for (const auto& [turn, due] : kTurns) {
    playOnTo(rig, turn);
    rig.wait(0.6s);
    // All three tools are tried in each turn, nine tries in all. A tool out of turn must leave the
    // hand empty, and neither a refused tool nor a lifted one may move the stage on.
    for (const auto& [code, tool] : kTurns) {
      rig.take(tool);
      EXPECT_EQ(rig.scene().DragTarget, tool == due ? code : kNothingHeld) << tool << turn;
      rig.lift();
    }
    EXPECT_EQ(rig.sprite(due).opacity(), 255);
    EXPECT_EQ(rig.stage(), turn);
  }
}

TEST_F(ToyPuzzle, TheHandShowsOverAHeldSewingToolButUnderTheHeldButton) {
  const auto isOverTheHand = [&](std::string_view picture) {
    const Node* front = nullptr;
    rig.screen().visitVisible([&](Node& node, const engine::Affine&) {
      // The later of the two in the walk over the visible nodes stays in `front`, so the order of
      // the walk stands for the order of drawing. If neither is visible, `front` stays null and
      // the answer is false.
      if (&node == &rig.sprite(picture) || &node == &rig.sprite("Handd.png")) front = &node;
    });
    return front == &rig.sprite(picture);
  };
  reach(kPlaceButton);
  rig.wait(1.5s);
  rig.take("Joker_Btn.png");
  EXPECT_TRUE(isOverTheHand("Joker_Btn.png"));
  rig.lift();

  playOnTo(rig, kIronSeam);
  rig.take("Iron_Panle.png");
  // The iron is taken by its panel picture but looked for under the picture it has while it is
  // held.
  EXPECT_FALSE(isOverTheHand("Iron_Movblke.png"));
}

TEST_F(ToyPuzzle, AFallingThreadCanBeCutAgainAndHoldsTheStepUp) {
  reach(kCutThreads);
  rig.wait(0.6s);
  constexpr Stretched kOnBothEnds{375, 460};
  rig.take("scissors_Panle.png");
  moveTo(kOnBothEnds);
  // One move cuts two threads, as the spot touches an end of both, so the sound plays twice.
  EXPECT_EQ(rig.timesPlayed("Twizzer.mp3"), 2);
  // A move of 2 units is enough to cut both falling threads again, which brings the count from 2
  // to 4.
  moveTo(Place{kOnBothEnds} + Vec2{0, -2});
  EXPECT_EQ(rig.timesPlayed("Twizzer.mp3"), 4);
  rig.lift();
  rig.wait(1s);
  EXPECT_EQ(rig.stage(), kCutThreads);

  // The stage did not move on at the lift, though both threads were cut; picking the scissors up
  // and putting them down once more ends the step.
  rig.tap("scissors_Panle.png");
  EXPECT_EQ(rig.stage(), kIronSeam);
}

TEST_F(ToyPuzzle, HeartAndScrewsShowOnlyWithTheRobotsOwnView) {
  struct Case {
    int step, hearts, screws;
  };
  reach(kPlaceButton);
  for (const Case expected :
       {Case{kPlaceButton, 0, 0}, Case{kTapRobot, 0, 0}, Case{kTapEar, 1, 0}, Case{kTapHeart, 1, 2},
        Case{kJoinFirstWire, 0, 0}, Case{kTapCar, 0, 0}, Case{kSprayCar, 0, 0}}) {
    playOnTo(rig, expected.step);
    SCOPED_TRACE(expected.step);
    // The heart has two pictures, and their sum accepts either one but not both at once.
    EXPECT_EQ(countShown("RobotHeart2.png") + countShown("RobotHeart.png"), expected.hearts);
    EXPECT_EQ(countShown("ScruAnim5.png"), expected.screws);
  }
}

TEST_F(ToyPuzzle, TheRewiredRobotShowsHisLiveHeartBeforeHisViewCloses) {
  reach(kJoinThirdWire);
  // Play stops at the very moment the stage changes, while the robot's view is still open. The
  // waits below are measured from there: at 1.3 seconds the view still stands, and at 1.6 it has
  // given way to the room.
  ASSERT_TRUE(Driver(rig).playUntil([&] { return rig.stage() == kTapCar; }));
  rig.wait(1.3s);
  EXPECT_EQ(countShown("RobotHeart.png"), 1);
  EXPECT_EQ(countShown("ScruAnim5.png"), 2);
  EXPECT_EQ(countShown("WireUpBG.png"), 0);
  rig.wait(0.3s);
  EXPECT_EQ(countShown("RobotBG.png"), 0);
  EXPECT_EQ(countShown("Robot_2.png"), 1);
}

TEST_F(ToyPuzzle, TheFlameRoarsAnywhereAndOneContactCountsAtTheLift) {
  reach(kWeldLeftHand);
  rig.take("Welding.png");
  moveTo(Uniform{800, 300});
  // This must be an assertion that ends the test, because the next line reads the first entry and
  // an empty map has none.
  ASSERT_EQ(rig.audio.looping.size(), 1u);
  EXPECT_EQ(rig.audio.looping.begin()->second, "fire.mp3");
  rig.lift();
  EXPECT_TRUE(rig.audio.looping.empty());
  EXPECT_EQ(rig.stage(), kWeldLeftHand);

  rig.take("Welding.png");
  // The flame touches the right spot and then leaves it. The contact is remembered, but the stage
  // changes only when the finger lifts.
  moveTo(Uniform{386, 502});
  moveTo(Uniform{800, 300});
  EXPECT_EQ(rig.stage(), kWeldLeftHand);
  rig.lift();
  EXPECT_EQ(rig.stage(), kTapLeftHand);
}

TEST_F(ToyPuzzle, ADroppedScrewReturnsToThePanelAndTheOpenHolesStay) {
  struct Case {
    int step;
    std::string_view before, held;
    int holes;
  };
  reach(kSetFirstScrew);
  // Taking a screw changes the panel's picture to the next one, and dropping it brings the former
  // one back. Two holes are open before the first screw is set and one before the second.
  for (const Case screw : {Case{kSetFirstScrew, "Skru_1.png", "Skru_2.png", 2},
                           Case{kSetSecondScrew, "Skru_2.png", "Skru_3.png", 1}}) {
    playOnTo(rig, screw.step);
    rig.take(screw.before);
    moveTo(Uniform{700, 300});
    EXPECT_EQ(countShown(screw.held), 1);
    rig.lift();
    EXPECT_EQ(countShown(screw.before), 1);
    EXPECT_EQ(countShown("ScruAnim1.png"), 0);
    EXPECT_EQ(countShown("Hall.png"), screw.holes);
  }
}

TEST_F(ToyPuzzle, AHammerTappedBeforeItPulsesStillDrivesTheScrewAtItsPace) {
  reach(kSetFirstScrew);
  rig.carry("Skru_1.png", rig.at(Uniform{450, 480}));
  rig.tap("Hammer.png");
  ASSERT_EQ(rig.stage(), kStrikeFirstScrew);
  EXPECT_NEAR(rig.timeUntilTouches(), 0.5, 0.06);

  const Rect hand = rig.sprite("Handd.png").box();
  rig.tap(Vec2{hand.centre().x, hand.bottom});
  // Six knocks in three seconds make one every half second on average.
  EXPECT_NEAR(rig.timeUntilTouches(), 3, 0.06);
  EXPECT_EQ(rig.stage(), kSetSecondScrew);
  EXPECT_EQ(rig.timesPlayed("TapButton.mp3"), 6);
  EXPECT_FALSE(rig.shows("HammerUse.png"));
  EXPECT_FLOAT_EQ(rig.sprite("Hammer.png").scale().x, 0.6f);
}

TEST_F(ToyPuzzle, TheSprayMarksOnlyDrySpotsAndOnlyWhileItIsHeld) {
  reach(kSprayCar);
  rig.take("WaterSpray.png");
  EXPECT_EQ(countShown("BlueHint.png"), 8);
  moveTo(Uniform{339, 323});
  rig.lift();
  EXPECT_EQ(countShown("BlueHint.png"), 0);
  EXPECT_EQ(rig.stage(), kSprayCar);
  rig.take("WaterSpray.png");
  // One of the eight spots was sprayed, so seven hints come back. They had all gone at the lift,
  // which shows that a hint needs both a dry spot and a held spray.
  EXPECT_EQ(countShown("BlueHint.png"), 7);
}

}  // namespace
}  // namespace sparkle::test
