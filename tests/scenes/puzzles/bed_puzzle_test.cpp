/*
 * Plays the bedroom repair, from gluing a cracked mirror and fitting its shards to choosing a
 * lamp, and checks the rules for touches, drops and timing. Tests either open the scene fresh, to
 * measure how it begins, or play to a stage number and go on from there. Tools swap their picture
 * while held or used, so the same tube is found under two names. Time checks run one after another
 * on the rig's clock and each counts from the end of the one before.
 */
#include <gtest/gtest.h>

#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

class BedPuzzle : public testing::Test, protected RepairRig {
 protected:
  // Forgetting the sounds played on the way makes later counts start from zero at this stage.
  void reach(int stage) {
    playTo(*this, SceneId::kBedPuzzle, stage);
    audio.played.clear();
  }
};

TEST_F(BedPuzzle, TakesNoTouchUntilTheTubeHasSlidIn) {
  open(SceneId::kBedPuzzle);
  EXPECT_EQ(timeUntilTouches(), 1);
  EXPECT_EQ(sprite("Giue_Tube.png").position(), at(Uniform{975, 320}));
  EXPECT_EQ(timesPlayed("Button.mp3"), 2);
}

TEST_F(BedPuzzle, ATubeDroppedElsewhereGoesBackAndPulses) {
  reach(3);
  // The reference is kept because the tube changes its picture when taken, so a lookup by the
  // resting name would no longer find it.
  Sprite& tube = sprite("Giue_Tube.png");
  take("Giue_Tube.png");
  move(at(Uniform{520, 200}));  // The second crack is not yet its turn.
  EXPECT_EQ(scene().DragTarget, 3);
  EXPECT_EQ(tube.picture(), "GlueTube.png");
  EXPECT_FALSE(tube.hasActions());
  EXPECT_TRUE(shows("Handd.png"));

  lift();
  // A missed drop has to restore everything the grab changed: picture, place, drawing order and
  // pulse. The stage must not move, and the hand goes until the tube is taken again.
  EXPECT_EQ(stage(), 3);
  EXPECT_EQ(tube.picture(), "Giue_Tube.png");
  EXPECT_EQ(tube.position(), at(Uniform{975, 320}));
  EXPECT_EQ(tube.z(), 31);
  EXPECT_TRUE(tube.hasActions());
  EXPECT_FALSE(shows("Handd.png"));
}

TEST_F(BedPuzzle, GlueDripsForTwoSecondsAndThenTheTubeReturns) {
  reach(3);
  carry("Giue_Tube.png", at(Uniform{390, 478}));
  // The tube is looked up under its open picture here, since it stays open and stands over the
  // crack while the glue drips.
  EXPECT_EQ(sprite("GlueTube.png").position(), at(Uniform{460, 615}));
  EXPECT_EQ(timeUntil([&] { return !shows("Glue_Drop.png"); }), 2);
  EXPECT_EQ(sprite("Glue_Part_1.png").opacity(), 255);
  EXPECT_EQ(sprite("Glue_Part_2.png").opacity(), 0);
  EXPECT_EQ(timesPlayed("Button.mp3"), 5);
  EXPECT_EQ(timeUntilTouches(), 0.5);
  EXPECT_EQ(stage(), 6);
}

// The hand that shows where the tube goes stands by the mirror's own rule, so its fingertip rests
// on the crack in any window.
TEST_F(BedPuzzle, TheHandsFingertipRestsOnEachCrackInAnyWindow) {
  for (const Size window : {kDesignSize, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    SCOPED_TRACE(window.width);
    // A separate rig is built for each window size, because the fixture's own rig has one fixed
    // window.
    Rig shaped({.window = window});
    for (const auto& [stage, crack] : {std::pair{3, "Glue_Part_1.png"}, {6, "Glue_Part_2.png"}}) {
      playTo(shaped, SceneId::kBedPuzzle, stage);
      // The tube comes back open for the second crack. Taking it shows the hand.
      shaped.take(shaped.shows("Giue_Tube.png") ? "Giue_Tube.png" : "GlueTube.png");
      const Rect hand = shaped.sprite("Handd.png").box();
      // The fingertip is taken as the middle of the hand's bottom edge, and that point must lie
      // within the crack's box.
      EXPECT_TRUE(shaped.sprite(crack).box().contains({hand.centre().x, hand.bottom})) << crack;
      shaped.lift();
    }
  }
}

TEST_F(BedPuzzle, AShardFitsOnlyItsOwnHoleAndThenStaysThere) {
  reach(25);
  const Vec2 upperHole = at(Uniform{376, 524}), lowerHole = at(Uniform{420, 224});
  // Part_02 belongs in the lower hole, so a drop on the upper one sends it back to its panel place
  // at its small scale.
  carry("Part_02.png", upperHole);
  EXPECT_EQ(sprite("Part_02.png").position(), at(Uniform{975, 200}));
  EXPECT_EQ(sprite("Part_02.png").scale(), Scale(0.4f));

  carry("Part_02.png", lowerHole);
  EXPECT_EQ(sprite("Glue_Part_3.png").opacity(), 1);
  EXPECT_EQ(sprite("Glue_Part_1.png").opacity(), 255);
  // Once fitted, the shard must ignore a drag even to the other hole. The stage stays at 25
  // because one shard is still out.
  carry("Part_02.png", upperHole);
  EXPECT_LT((sprite("Part_02.png").position() - lowerHole).length(), 0.1f);
  EXPECT_EQ(stage(), 25);

  carry("Part_01.png", upperHole);
  // These three waits add up: the whole mirror after 1.5 seconds, touches 1 second later, and the
  // hand another 1.5 seconds after that.
  EXPECT_EQ(timeUntil([&] { return shows("Full_Mirror.png"); }), 1.5);
  EXPECT_EQ(timeUntilTouches(), 1);
  EXPECT_EQ(timeUntil([&] { return shows("Handd.png"); }), 1.5);
}

// Each shard takes its own crack lines away, and the last one leaves the glass whole.
TEST_F(BedPuzzle, TheMendedMirrorKeepsNoCrackAndShines) {
  reach(25);
  carry("Part_02.png", at(Uniform{420, 224}));
  // The cracks fade separately. Half a second after the second shard is in, its lines are gone
  // while those of the first are still at full opacity.
  EXPECT_EQ(timeUntil([&] { return sprite("Miror_Creck_2.png").opacity() == 0; }), 0.5);
  EXPECT_EQ(sprite("Miror_Creck_1.png").opacity(), 255);
  EXPECT_TRUE(shows("Dange_Miror.png"));

  carry("Part_01.png", at(Uniform{376, 524}));
  EXPECT_TRUE(shows("Mended_Miror.png"));
  EXPECT_FALSE(shows("Part_01.png"));
  EXPECT_FALSE(shows("Part_02.png"));
  EXPECT_FALSE(shows("Miror_Creck_1.png"));
}

// The tap comes before the hand is due. Its pending appearance has to be dropped, or the hand
// would turn up over the opened lamp during the 2 seconds without touches.
TEST_F(BedPuzzle, ALampTappedBeforeItsHintGetsNoHand) {
  reach(27);
  tap("BigZummer.png");
  EXPECT_EQ(stage(), 28);
  EXPECT_EQ(timeUntilTouches(), 2);
  EXPECT_FALSE(shows("Handd.png"));
}

TEST_F(BedPuzzle, TheLampKeepsTheLastChoicesAndYesNeedsAChoice) {
  reach(28);
  const Vec2 yes = at(Stretched{150, 590});
  // Works through one page: yes is tapped first with nothing chosen and must not turn the page,
  // then each thumb takes half a second to apply, and the second yes moves on.
  const auto choose = [&](std::initializer_list<std::string_view> thumbs) {
    const int page = stage();
    tap(yes);
    EXPECT_EQ(stage(), page);
    for (const std::string_view thumb : thumbs) {
      tap(thumb);
      EXPECT_EQ(timeUntilTouches(), 0.5);
    }
    tap(yes);
    timeUntilTouches();
  };
  // Two thumbs are tapped on the first page so that the later one has to win: the final lamp shows
  // back and front number 4, not 2.
  choose({"ZoomerThumb_2.png", "ZoomerThumb_4.png"});
  EXPECT_TRUE(shows("BigBulb_1.png"));
  choose({"BulbThumb_3.png"});

  EXPECT_EQ(stage(), BalloonState);
  // The three layers of the finished lamp must share one position, or the chosen parts would not
  // line up.
  for (const auto layer : {"BigBack_4.png", "BigBulb_3.png", "BigFront_4.png"}) {
    EXPECT_EQ(sprite(layer).position(), at(Stretched{322, 612})) << layer;
  }
}

}  // namespace
}  // namespace sparkle::test
