/*
 * Plays the hall repair, in which a television is plugged in, screwed down, refilled with parts,
 * welded and covered with a net. Fixture helpers play to a named step and tell whether a sprite
 * pulses by watching its width change. Tests keep references to sprites, since thumbs, screwdriver
 * and parts change picture as they are used. One test compares the pauses of a whole play with a
 * list, while the others look at single steps, mostly at misses, repeated taps and work broken off
 * halfway.
 */
#include <gtest/gtest.h>

#include "scenes/puzzles/hall/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair::hall;

constexpr Vec2 kNowhere{60, 200};

class HallPuzzle : public testing::Test {
 protected:
  void reach(Step step) { playTo(rig, SceneId::kHallPuzzle, step); }

  // Compares the width now with that 0.1 seconds later, so asking moves the rig's clock on. Time
  // checks around it have to allow for that.
  bool pulses(const Sprite& sprite) {
    const float width = sprite.box().width();
    rig.wait(0.1s);
    return sprite.box().width() != width;
  }

  RepairRig rig;
};

TEST_F(HallPuzzle, TouchesAreOffForJustAsLongAsEachStepIsPresented) {
  rig.open(SceneId::kHallPuzzle);
  // The whole list is compared at once, so a pause that is added, lost or out of order fails the
  // test as well as one of the wrong length.
  const std::vector<Pause> expected{
      {kTakeScreenOff, 2, 4},      {kFirstPlug, 0.5, 0},   {kTurnFirstScrew, 0.25, 0},
      {kTurnSecondScrew, 3.25, 0}, {kPutScreenOn, 4.5, 0}, {kTapSpeaker, 3, 0},
      {kPlaceParts, 2.25, 5},      {kWeldCrack, 1.5, 2},   {BalloonState, 1, 0}};
  EXPECT_EQ(rig.pausesOfAPlay(), expected);
}

TEST_F(HallPuzzle, AThumbShowsWhatIsLeftInItAndTakesBackAMiss) {
  reach(kFirstPlug);
  const Sprite& thumb = rig.sprite("PortThumb.png");

  // Picking up one plug shows the thumb with one fewer, and a miss puts it back. The hint marks
  // the socket whose turn it is.
  rig.press(centreOf(thumb));
  EXPECT_EQ(thumb.picture(), "PortThumb2.png");
  EXPECT_EQ(rig.sprite("BlueHint.png").position(), (Vec2{624, 290}));
  EXPECT_TRUE(rig.shows("BlueHint.png"));
  rig.move(kNowhere);
  rig.lift();
  EXPECT_EQ(thumb.picture(), "PortThumb.png");
  EXPECT_FALSE(rig.shows("PinUse.png") || rig.shows("BlueHint.png"));
  EXPECT_TRUE(pulses(thumb));

  rig.carry(rig.sprite("Nuts_1.png"), {636, 400});
  EXPECT_FALSE(rig.shows("Scruw_01.png")) << "the screws have to wait for the plugs";

  // The drop is 50 below the socket at (624, 290), yet the plug counts and ends up on the socket
  // itself.
  rig.carry(thumb, {624, 240});
  EXPECT_EQ(rig.stage(), kSecondPlug);
  rig.carry(thumb, kNowhere);
  // The second miss returns to the picture with one plug taken, not to the full one, because the
  // first plug has been used.
  EXPECT_EQ(thumb.picture(), "PortThumb2.png");
  EXPECT_EQ(rig.sprite("PinUse.png").position(), (Vec2{624, 290})) << "the first plug stays in";

  rig.carry(thumb, {660, 240});
  EXPECT_EQ(rig.stage(), kFirstScrew);
  EXPECT_EQ(thumb.picture(), "PortThumb3.png");
}

TEST_F(HallPuzzle, AScrewTurnsForThreeSecondsAndIgnoresMoreTaps) {
  reach(kTurnFirstScrew);
  const Sprite& screwdriver = rig.sprite("Scruw_Driver_01.png");

  rig.tap(centreOf(screwdriver));
  rig.wait(0.1s);
  EXPECT_EQ(screwdriver.picture(), "Scruw_Driver_02.png");
  EXPECT_EQ(rig.sprite("Scruw_02.png").position(), (Vec2{636, 450}));
  // The second tap comes while the screw is turning. After about 2.8 seconds the driver must still
  // be in place and the sound have played three times, so the tap neither restarted nor doubled
  // the turn.
  rig.tap(centreOf(screwdriver));
  rig.wait(2.7s);
  EXPECT_EQ(screwdriver.position(), (Vec2{594, 486}));
  EXPECT_EQ(rig.timesPlayed("Freezerrunning.mp3"), 3);

  rig.wait(0.6s);
  EXPECT_EQ(rig.stage(), kTurnSecondScrew);
  // The driver has moved down by 108 to the second screw, ready for its own tap.
  EXPECT_EQ(screwdriver.position(), (Vec2{594, 378}));
  EXPECT_TRUE(rig.shows("Handd.png"));
}

TEST_F(HallPuzzle, APartFitsOnlyItsOwnOutlineAndThenStaysIn) {
  reach(kPlaceParts);
  const Sprite& part = rig.sprite("PnlPart_4.png");
  const Vec2 outline = centreOf(rig.sprite("ShadowPart_4.png"));

  rig.carry(part, centreOf(rig.sprite("ShadowPart_3.png")));
  EXPECT_EQ(part.picture(), "PnlPart_4.png");
  EXPECT_EQ(part.position(), (Vec2{1000, 140}));

  rig.carry(part, outline);
  EXPECT_FALSE(rig.shows("ShadowPart_4.png"));
  // A fitted part has to ignore further drags. The reference still reaches it although its picture
  // is now that of the set part.
  rig.carry(part, kNowhere);
  EXPECT_EQ(part.picture(), "SetPart_4.png");
  EXPECT_NEAR(part.position().x, outline.x, 0.01);
  EXPECT_EQ(rig.stage(), kPlaceParts);
}

TEST_F(HallPuzzle, TheWeldGoesOnWhereItStoppedAndEndsWithTheLift) {
  reach(kWeldCrack);
  const Sprite& welder = rig.sprite("Velder.png");
  const Sprite& crack = rig.sprite("Welding_Creck_part.png");
  const Vec2 tipOnCrack = centreOf(crack) + Vec2{90, -80};

  rig.press(centreOf(welder));
  // Stepping 2 units left and right by turns makes each move a real one that still falls on the
  // crack.
  for (int hit = 0; hit < 253; ++hit) rig.move(tipOnCrack + Vec2{hit % 2 ? 2.f : -2.f, 0});
  rig.lift();
  EXPECT_EQ(rig.stage(), kWeldCrack);
  EXPECT_TRUE(pulses(welder));

  rig.press(centreOf(welder));
  // This is hit 254, counting on from the 253 before the lift, and it brings the crack from 255
  // down to 1. The wait then shows that time alone does not end the step: the finger has to leave
  // first.
  rig.move(tipOnCrack);
  rig.wait(1s);
  EXPECT_EQ(crack.opacity(), 1);
  EXPECT_FALSE(rig.scene().meter.isVisible() || rig.shows("Handd.png"));
  EXPECT_EQ(rig.stage(), kWeldCrack);
  rig.lift();
  EXPECT_EQ(rig.stage(), kLayNet);
}

TEST_F(HallPuzzle, TheNetEndsTheRepairsAndNothingOfThemIsLeftOverTheRoom) {
  reach(kLayNet);
  rig.wait(0.1s);
  const Sprite& net = rig.sprite("NetThumb.png");
  EXPECT_TRUE(pulses(net));
  rig.carry(net, kNowhere);
  // After a miss the net lies still, unlike the welder, which pulses again when it is put back.
  EXPECT_FALSE(pulses(net));

  rig.carry(net, {446, 316});
  rig.wait(1.2s);
  EXPECT_EQ(rig.stage(), BalloonState);
  EXPECT_TRUE(rig.shows("Ready_TV.png") && rig.shows("Spicker.png"));
  // These come from different stages of the repair, so one left behind by any of these steps would
  // show over the finished room.
  for (const auto picture : {"TvPopup.png", "ToolPanel.png", "PinUse.png", "Scruw_01.png",
                             "SetPart_1.png", "Repaired.png", "net_Use.png", "Handd.png"}) {
    EXPECT_FALSE(rig.shows(picture)) << picture;
  }
}

}  // namespace
}  // namespace sparkle::test
