/*
 * Plays the kitchen repair, from the wall tiles through the sink and lamp to laying the table and
 * filling the fruit basket. Tests use named steps where they exist and take the wiring stages from
 * the shared wiring table. Pieces slide in when a step begins, so a test either waits for them to
 * rest or catches one on its way on purpose. Pauses, drop distances and taps out of turn are
 * checked, and the last test follows fifteen taps to the end of the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/puzzles/kitchen/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair::kitchen;

class KitchenPuzzle : public testing::Test {
 protected:
  void reach(int step) { playTo(rig, SceneId::kKitchenPuzzle, step); }

  RepairRig rig;
};

TEST_F(KitchenPuzzle, TouchesAreOffForJustAsLongAsEachStepIsPresented) {
  rig.open(SceneId::kKitchenPuzzle);
  rig.wait(2s);
  EXPECT_EQ(rig.timesPlayed("Button.mp3"), 6);

  // Stages are read from the table itself, so the expected list follows the wiring's own
  // numbering.
  const auto wires = repair::Wiring{}.pairs;
  std::vector<Pause> expected{{repair::kLayCement, 1.75, 2},
                              {repair::kLayColour, 0.5, 0},
                              {kTapSink, 3, 0},
                              {kTapLamp, 3.5, 0},
                              {wires[1].stage, 1, 0},
                              {wires[2].stage, 1, 0}};
  for (const Pause& page : {Pause{kLayTable, 3.5, 6}, {kFirstFruits, 1, 0}, {kLastFruits, 1, 0}}) {
    expected.push_back(page);
    // Each page has five things to take. Its first entry is the page's own presentation, and the
    // four turns after it pause for half a second. Three pages therefore add fifteen entries.
    for (int turn = 1; turn < 5; ++turn) expected.push_back({std::get<0>(page) + turn, 0.5, 0});
  }
  expected.push_back({BalloonState, 1, 0});
  EXPECT_EQ(rig.pausesOfAPlay(), expected);
}

TEST_F(KitchenPuzzle, ATileMustBeDroppedMoreExactlyThanANozzle) {
  // The same miss of 40 units is used twice: it is too far for a tile, which returns to the panel,
  // but near enough for a nozzle, which snaps to its exact place.
  const Vec2 beside{40, 0};
  reach(kPlaceTiles);
  rig.wait(2.1s);
  rig.carry("ThumbWall_2.png", Vec2{508.7f, 478} + beside);
  EXPECT_FALSE(rig.shows("UseWall_2.png"));
  EXPECT_EQ(rig.sprite("ThumbWall_2.png").position(), (Vec2{1000, 425}));

  reach(kPlaceNozzles);
  rig.wait(2.1s);
  rig.carry("NozzleThumb_5.png", Vec2{494, 160} + beside);
  EXPECT_EQ(rig.sprite("NozzleUse_5.png").position(), (Vec2{494, 160}));
}

TEST_F(KitchenPuzzle, TheLastPieceCaughtOnItsWayInStaysWhereItIsPlaced) {
  const struct {
    int step;
    std::string_view thumb, placed;
    Vec2 target;
  } kCases[] = {{kPlaceTiles, "ThumbWall_5.png", "UseWall_5.png", {408.8f, 400.9f}},
                {kPlaceNozzles, "NozzleThumb_5.png", "NozzleUse_5.png", {494, 160}}};
  for (const auto& piece : kCases) {
    SCOPED_TRACE(piece.thumb);
    reach(piece.step);
    const Sprite& thumb = rig.sprite(piece.thumb);
    // Waits until the thumb is close enough to grab. The check for running actions then makes sure
    // it is still sliding, or the case would prove nothing.
    ASSERT_TRUE(rig.waitUntil([&] { return thumb.position().x < 1100; }));
    ASSERT_TRUE(thumb.hasActions());
    rig.carry(piece.thumb, piece.target);
    // Gives the interrupted slide time to finish. If it still ran, it would pull the placed piece
    // away from its target.
    rig.wait(1s);
    EXPECT_EQ(rig.sprite(piece.placed).position(), piece.target);
  }
}

TEST_F(KitchenPuzzle, TheSinkAndTheLampOpenOnlyInTheirTurn) {
  reach(kPlaceTiles);
  rig.tap("WassBasin2.png");
  EXPECT_EQ(rig.stage(), kPlaceTiles);

  reach(kTapSink);
  // By the time the sink is due, the broken wall must be gone from view.
  EXPECT_FALSE(rig.shows("Wall_Broken.png"));
  rig.tap("Kitchen_off.png");
  EXPECT_EQ(rig.stage(), kTapSink);

  reach(kTapLamp);
  EXPECT_TRUE(rig.sprite("Handd.png").isVisible());
  rig.tap("WassBasin1.png");
  EXPECT_EQ(rig.stage(), kTapLamp);
  rig.tap("Kitchen_off.png");
  EXPECT_TRUE(rig.shows("LampPopup2.png"));
  EXPECT_FALSE(rig.shows("Handd.png"));
}

TEST_F(KitchenPuzzle, TheLampLightsAfterTheLastWireAndTheDecorationsFollow) {
  reach(repair::Wiring{}.pairs.back().stage);
  rig.press({504, 274});
  // The finger is not lifted: reaching the other end is enough to connect the last wire.
  rig.move({596, 368});
  // The lamp must light between 1.4 and 1.6 seconds after the wire is joined, and touches must
  // return between 3.4 and 3.6. That agrees with the pause of 3.5 before the table is laid.
  rig.wait(1.4s);
  EXPECT_FALSE(rig.shows("Kitchen_on.png"));
  rig.wait(0.2s);
  EXPECT_TRUE(rig.shows("Kitchen_on.png"));
  for (const auto* picture : {"KitchenLampBG.png", "Pipe_Left.png", "Connected_1.png"}) {
    EXPECT_FALSE(rig.shows(picture)) << picture;
  }
  rig.wait(1.8s);
  EXPECT_FALSE(rig.scene().takesTouches());
  rig.wait(0.2s);
  EXPECT_TRUE(rig.scene().takesTouches());
}

TEST_F(KitchenPuzzle, FiveTapsLaySixThingsAndTenMoreFillTheBasket) {
  const auto numbered = [](std::string stem, int n) { return stem + std::to_string(n) + ".png"; };
  const auto take = [&](const std::string& thumb, const std::string& thing) {
    // Touches are off for a while after each thing is laid, so the next tap has to wait.
    rig.timeUntilTouches();
    EXPECT_FALSE(rig.shows(thing)) << thing;
    rig.tap(thumb);
    EXPECT_TRUE(rig.shows(thing)) << thing;
    EXPECT_FALSE(rig.shows(thumb)) << thumb;
  };
  reach(kLayTable);
  for (int n = 1; n <= 5; ++n) {
    // The sixth thing has no thumb of its own. It is absent before the first tap and there from
    // then on, which is how five taps lay six things.
    EXPECT_EQ(rig.shows("DecoUse_6.png"), n > 1);
    take(numbered("DecoThumb_", n), numbered("DecoUse_", n));
  }
  for (int n = 1; n <= 10; ++n) {
    // The basket comes in the same way, with the first fruit. The ten fruits cover two pages of
    // five.
    EXPECT_EQ(rig.shows("Basket_Back.png"), n > 1);
    take(numbered("FruiteThumb_", n), numbered("T_Fruite_", n));
  }
  rig.timeUntilTouches();
  EXPECT_EQ(rig.stage(), BalloonState);
}

}  // namespace
}  // namespace sparkle::test
