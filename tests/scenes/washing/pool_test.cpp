/*
 * Plays the pool scene from scooping litter, through mending tiles and a chair, to draining,
 * scrubbing and filling the pool. Each test plays to a stage, repeats what a hasty or clumsy child
 * might do, and checks the stage, the timing and the sounds. Held tools work at a point away from
 * the finger, so the tests add or subtract that offset before they move. The last two tests go
 * through several windows and check that the hand's cue and the floor's puddles sit where they
 * should.
 */
#include <gtest/gtest.h>

#include "scenes/washing/pool/net_scoop.h"
#include "scenes/washing/pool/steps.h"
#include "support/driver.h"
#include "support/sight.h"

namespace sparkle::test {
namespace {

using namespace pool;

constexpr Vec2 kBinMouth{224, 150};
constexpr Vec2 kNowhere{930, 20};

class Pool : public testing::Test {
 protected:
  void reach(int stage) { playTo(rig, SceneId::kSwimmingView, stage); }
  Vec2 middleOf(std::string_view picture) const { return centreOf(rig.sprite(picture)); }

  // The net works with its blade and not at the finger, so the finger goes to the point minus the
  // blade's offset.
  void bagTo(Vec2 point) { rig.move(point - kNet.blade); }
  void layTile(std::string_view tile, std::string_view place) { rig.carry(tile, middleOf(place)); }

  // `condition` comes true `time` from now, give or take a few steps.
  void expectAfter(Seconds time, const std::function<bool()>& condition) {
    // The first wait must run out, and the second must succeed. For 5.5 seconds that allows
    // anything from 5.4 to 5.6. The clock has moved on afterwards, so the next time given counts
    // from there.
    EXPECT_FALSE(rig.waitUntil(condition, time - 0.1s));
    EXPECT_TRUE(rig.waitUntil(condition, 0.2s));
  }
  void expectTouchesAfter(Seconds time) {
    expectAfter(time, [this] { return rig.scene().takesTouches(); });
  }

  Rig rig;
};

TEST_F(Pool, TheNetTakesAllTenPiecesInOneHoldAndLeavesAtTheLift) {
  reach(102);
  rig.take("Fishing_Net_Use.png");
  std::vector<int> dumpSteps;
  for (int k = 1; k <= 10; ++k) {
    const Sprite& piece = rig.sprite(numbered("S_Garbage_", k));
    bagTo(piece.position());
    // Read between scooping and dumping: the first piece turns 102 into 103, and the bin then
    // makes it 104.
    dumpSteps.push_back(rig.stage());
    bagTo(kBinMouth);
    rig.wait(0.3s);
    // The first five pieces end up at depth 8 and the other five at 12.
    EXPECT_EQ(piece.z(), k <= 5 ? 8 : 12) << "piece " << k;
  }
  // The fifth stage is 1111, out of line with its neighbours; code that counts by twos would miss
  // it.
  EXPECT_EQ(dumpSteps, (std::vector{103, 105, 107, 109, 1111, 113, 115, 117, 119, 121}));

  // Sixty more moves at the bin with an empty net must neither play the sound an eleventh time nor
  // end the stage; only the lift does that.
  rig.rubAt(kBinMouth - kNet.blade, 60);
  EXPECT_EQ(rig.timesPlayed("pop_up_close.mp3"), 10);
  EXPECT_EQ(rig.stage(), 121);
  rig.lift();
  expectTouchesAfter(0.75s);
  EXPECT_EQ(rig.stage(), 2);
}

TEST_F(Pool, TheNetScoopsOnlyTheMarkedPieceAndKeepsItWhenPutDown) {
  reach(102);
  const Vec2 first = middleOf("S_Garbage_1.png");
  rig.take("Fishing_Net_Use.png");
  // The fifth piece is not the one whose turn it is, so the net passes over it and has nothing to
  // drop at the bin.
  bagTo(middleOf("S_Garbage_5.png"));
  bagTo(kBinMouth);
  EXPECT_EQ(rig.stage(), 102);

  bagTo(first);
  rig.lift();
  EXPECT_FALSE(rig.shows("Handd.png"));
  // The piece now hangs on the net itself, so it goes along when the net is put down and taken up
  // again.
  EXPECT_EQ(rig.sprite("S_Garbage_1.png").parent(), &rig.sprite("Fishing_Net_Use.png"));

  rig.take("Fishing_Net_Use.png");
  EXPECT_TRUE(rig.shows("Handd.png"));
  bagTo(kBinMouth);
  EXPECT_EQ(rig.stage(), 104);
}

TEST_F(Pool, TheChiselGoesOnToTheSecondTileWithAFreshMeter) {
  reach(kBreakFirstTile);
  rig.take("ToolBreak.png");
  // A tile breaks after 254 moves. The chisel stays in the hand, but the target and the meter
  // change to the second tile at once.
  rig.rubAt({300, 340}, 254);
  EXPECT_EQ(rig.stage(), kBreakSecondTile);
  EXPECT_EQ(rig.scene().DragTarget, 52);
  EXPECT_EQ(rig.scene().meter.percentage(), 0);

  // One move short of the 254 needed. The lift must keep the count, since a single move in the
  // next hold finishes the tile.
  rig.rubAt({740, 340}, 253);
  rig.lift();
  rig.step();
  EXPECT_EQ(rig.stage(), kBreakSecondTile);
  rig.take("ToolBreak.png");
  rig.rubAt({742, 340}, 1);
  rig.lift();
  EXPECT_EQ(rig.stage(), kSpreadCement);
}

TEST_F(Pool, TwoTilesLaidInHasteCloseTheViewOnceAndKeepTheUmbrellaOutOfReach) {
  reach(kSetFirstTile);
  const int cheers = rig.timesPlayed("cheer_star.mp3");
  layTile("Tiles_1.png", "SetTile1.png");
  layTile("Tiles_2.png", "SetTile2.png");
  // The stage already stands at the umbrella, but the close-up still covers it, so this tap must
  // do nothing. The same tap works at the end, once the view has closed.
  rig.tap({200, 490});
  EXPECT_EQ(rig.stage(), kOpenUmbrella);

  expectTouchesAfter(3.5s);
  EXPECT_FALSE(rig.shows("TilesBg.png"));
  // Each laid tile could start a closing of its own; two more seconds would let a second one be
  // heard.
  rig.wait(2s);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), cheers + 1);
  rig.tap({200, 490});
  EXPECT_TRUE(rig.shows("Umbrell_1.png"));
}

TEST_F(Pool, ATileTakenBeforeItsCueDoesNotPulseInTheHand) {
  reach(kSetFirstTile);
  layTile("Tiles_1.png", "SetTile1.png");
  rig.take("Tiles_2.png");
  // Long enough for the cue to fall due while the tile is in the hand. It takes hold only after
  // the lift.
  rig.wait(1.5s);
  EXPECT_FALSE(rig.sprite("Tiles_2.png").hasActions());
  rig.lift();
  EXPECT_TRUE(rig.sprite("Tiles_2.png").hasActions());
  EXPECT_EQ(rig.sprite("Tiles_2.png").scale(), Scale(1)) << "it shrinks only with its pulse";
}

TEST_F(Pool, ANailDroppedElsewhereGoesBackIntoItsBox) {
  reach(kSetFirstNail + 1);
  const Sprite& box = rig.sprite("NailThumb_2.png");
  rig.press(centreOf(box));
  rig.move(kNowhere);
  // The box shows itself emptied while its nail is out, and the drop must put the former picture
  // back.
  EXPECT_EQ(box.picture(), "NailThumb_3.png");
  rig.lift();
  EXPECT_EQ(box.picture(), "NailThumb_2.png");
  EXPECT_EQ(rig.stage(), kSetFirstNail + 1);
}

TEST_F(Pool, ANailIsSetOnlyByItsPointInItsOwnCrack) {
  constexpr Vec2 kFirstCrack{260, 390};
  // The finger holds the nail 110 units above its point, so a point at {260, 390} needs the finger
  // at {260, 500}.
  constexpr Vec2 kAbovePoint{0, 110};
  reach(kSetFirstNail);
  rig.take("NailThumb_1.png");
  // Three misses: two places away from the first crack, and then the finger itself in the crack,
  // which leaves the nail's point 110 units too low.
  for (const Vec2 point : {Vec2{562, 390}, Vec2{236, 212}, kFirstCrack - kAbovePoint}) {
    rig.move(point + kAbovePoint);
  }
  EXPECT_EQ(rig.stage(), kSetFirstNail);
  rig.move(kFirstCrack + kAbovePoint);
  EXPECT_EQ(rig.stage(), kSetFirstNail + 1);
  EXPECT_EQ(rig.sprite("Nail_1.png").position(), (Vec2{256, 448}));
}

TEST_F(Pool, TheLastBlowsEndInAMendedChairAndThePump) {
  reach(kAllHammered - 1);
  const int knocks = rig.timesPlayed("TapButton.mp3");
  rig.tap("HammerUse.png");
  expectAfter(4.75s, [this] { return !rig.shows("ChairBG.png"); });
  EXPECT_EQ(rig.timesPlayed("TapButton.mp3"), knocks + 6);
  EXPECT_TRUE(rig.shows("chair_1.png"));
  EXPECT_FALSE(rig.shows("Nail_5.png"));
  // Measured from the moment the close-up has gone, so about 5.75 seconds after the tap.
  expectTouchesAfter(1s);
}

TEST_F(Pool, EachSwitchWorksInItsTurnAndTheWaterTakesItsTime) {
  reach(kDrain);
  const Sprite& water = rig.sprite("S_Water_4.png");
  // The wrong switch comes first: at this stage it must leave the water alone.
  rig.tap("OnBtn_2.png");
  EXPECT_EQ(rig.stage(), kDrain);
  rig.tap("OffBtn_2.png");
  expectTouchesAfter(5.5s);
  EXPECT_EQ(water.scale().x, 0);

  rig.take("Sw_Dirt_Rmvr.png");
  rig.rubAt({570, 120}, 100);
  rig.lift();
  EXPECT_EQ(rig.sprite("Handd.png").position().x, 1050);
  rig.take("Sw_Dirt_Rmvr.png");
  // The 100 moves of the first hold and these 154 make 254, which takes the dirt from 255 down to
  // 1. That is enough to end the step, without waiting for 0.
  rig.rubAt({570, 120}, 154);
  EXPECT_FALSE(rig.shows("Handd.png"));
  EXPECT_EQ(rig.sprite("Swimining_Front_Dirt.png").opacity(), 1);
  rig.lift();
  expectTouchesAfter(0.5s);

  rig.tap("OffBtn_2.png");
  EXPECT_EQ(rig.stage(), kSwitchOn);
  rig.tap("OnBtn_2.png");
  expectTouchesAfter(5.5s);
  EXPECT_EQ(rig.stage(), BalloonState);
  EXPECT_EQ(water.picture(), "S_Water_4.png");
  EXPECT_FLOAT_EQ(water.scale().x, 0.6f);
}

// The close-ups are laid out evenly on every screen, and their hand with them.
TEST(PoolCloseUps, TheHandPointsAtWhatItMeansAndStaysInSight) {
  // An empty `held` means that the hand points without anything being taken; otherwise the tool is
  // picked up first and the hand shows its goal.
  struct Cue {
    int stage;
    std::string_view held;
    std::string_view target;
  };
  constexpr Cue kCues[] = {{kBreakFirstTile, "ToolBreak.png", "CementGlue_1.png"},
                           {kSetFirstTile, "Tiles_1.png", "SetTile1.png"},
                           {kSetSecondTile, "Tiles_2.png", "SetTile2.png"},
                           {kHammerFirstNail, "", "HammerUse.png"},
                           {kHammerFirstNail + 1, "", "HammerUse.png"},
                           {kHammerFirstNail + 2, "", "HammerUse.png"}};
  for (const Size window : {kDesignSize, Size{1024, 768}, Size{2048, 1536}, Size{2400, 1080}}) {
    Rig rig({.window = window});
    rig.open(SceneId::kSwimmingView);
    for (const Cue& cue : kCues) {
      SCOPED_TRACE(testing::Message()
                   << window.width << "x" << window.height << " at " << cue.stage);
      playOnTo(rig, cue.stage);
      if (!cue.held.empty()) rig.take(cue.held);
      ASSERT_TRUE(rig.waitUntil([&] { return rig.shows("Handd.png"); }));
      const Rect hand = sceneBox(rig.sprite("Handd.png"));
      // The fingertip is the middle of the hand's lower edge, and it has to fall within the
      // target's box.
      EXPECT_TRUE(sceneBox(rig.sprite(cue.target)).contains({hand.centre().x, hand.bottom}));
      EXPECT_LE(hand.top, window.height);
      // The tool is put down again so that play can carry on to the next cue with an empty hand.
      if (!cue.held.empty()) rig.lift();
    }
  }
}

// The floor's puddles lie whole on every screen, with a little floor between their water and its
// edge.
TEST(PoolFloor, ItsPuddlesStandClearOfTheEdgeOnEveryScreen) {
  constexpr float kStep = 1;
  constexpr float kMargin = 4;
  for (const Size window :
       {kDesignSize, Size{1280, 800}, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    Rig rig({.window = window});
    rig.open(SceneId::kSwimmingView);
    // The margin of 4 is in design units and is turned into units of the screen, so it grows with
    // the scale of the window.
    const float margin = rig.screen().reach({kMargin, 0}).x;
    const Rect inside{margin, margin, window.width - margin, window.height - margin};
    for (int number = 1; number <= 5; ++number) {
      const Sprite& puddle = rig.sprite(numbered("D_FloorWater_", number));
      const Rect box = sceneBox(puddle);
      int outside = 0;
      for (float x = box.left; x <= box.right; x += kStep) {
        for (float y = box.bottom; y <= box.top; y += kStep) {
          // Counts only points where water is drawn, so the clear border of the picture may reach
          // into the margin or past the edge.
          if (!inside.contains({x, y}) && strengthAt(puddle, {x, y}) > 0) ++outside;
        }
      }
      EXPECT_EQ(outside, 0) << "D_FloorWater_" << number;
    }
  }
}

}  // namespace
}  // namespace sparkle::test
