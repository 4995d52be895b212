#include <gtest/gtest.h>

#include "scenes/puzzles/garden/steps.h"
#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace repair::garden;

class GardenPuzzle : public testing::Test {
 protected:
  void startAt(int step) { playTo(rig, SceneId::kGardenPuzzle, step); }
  void take(std::string_view picture) { rig.press(centreOf(rig.sprite(picture))); }
  void carry(std::string_view picture, Place to) {
    take(picture);
    rig.move(at(to));
    rig.lift();
  }
  Vec2 at(Place place) const { return rig.screen().at(place); }
  int step() const { return rig.scene().SceneStage; }

  // Which marks show, in the order in which they are glued.
  std::string glue() const {
    std::string marks;
    for (const char* mark : {"Glue_02.png", "Glue_01.png", "Glue_03.png"}) {
      marks += rig.sprite(mark).opacity() > 0 ? '#' : '.';
    }
    return marks;
  }

  Rig rig;
};

TEST_F(GardenPuzzle, ATowelCaughtAsItSlidesInHasOneMeterAndDoesNotPulse) {
  rig.open(SceneId::kGardenPuzzle);
  rig.wait(0.9s);
  take("Towel.png");
  ASSERT_EQ(rig.scene().DragTarget, kWipeBench);
  for (int hit = 0; hit < 51; ++hit) {
    rig.move(at(Uniform{300.f + hit, 300}));
    EXPECT_EQ(rig.sprite("Towel.png").scale().x, 0.7f);
  }
  EXPECT_TRUE(rig.scene().meter.isVisible());
  rig.lift();
  EXPECT_EQ(rig.sprite("Towel.png").position(), at(Uniform{1000, 454}));

  take("Towel.png");
  EXPECT_NEAR(rig.scene().meter.percentage(), 20, 0.1);
}

TEST_F(GardenPuzzle, EachTapOnTheRestingTubeGluesOneCrack) {
  startAt(kTakeGlue);
  rig.tap("Giue_Tube.png");
  for (const std::string_view glued : {"#..", "##.", "###"}) {
    const int before = step();
    rig.tap("GlueTube.png");  // Still on its way.
    EXPECT_EQ(step(), before);
    ASSERT_TRUE(rig.waitUntil([&] { return rig.scene().takesTouches(); }, 1s));
    rig.tap("GlueTube.png");
    rig.wait(0.1s);
    EXPECT_EQ(step(), before + 1);
    EXPECT_EQ(glue(), glued);
  }
}

TEST_F(GardenPuzzle, ABenchPartFitsOnlyItsOwnPlaceAndCoversItsOwnGlue) {
  startAt(kPlaceBenchParts);
  carry("B_Part_1.png", Uniform{680, 186});
  EXPECT_EQ(rig.sprite("B_Part_1.png").position(), at(Uniform{1000, 500}));
  EXPECT_EQ(glue(), "###");

  carry("B_Part_3.png", Uniform{680, 186});
  EXPECT_EQ(glue(), "##.");
  carry("B_Part_2.png", Uniform{556, 342});
  EXPECT_EQ(glue(), "...");
  EXPECT_EQ(step(), kPlaceBenchParts);

  carry("B_Part_1.png", Uniform{556, 390});
  EXPECT_EQ(step(), kTapHammock);
}

TEST_F(GardenPuzzle, ANailIsSetByItsPointAndGoesBackIfDroppedElsewhere) {
  struct Case {
    int step;
    std::string_view tin;
    Place marker;
  };
  startAt(kSetFirstNail);
  for (const Case nail : {Case{kSetFirstNail, "ScruTool_1.png", Stretched{522, 365}},
                          Case{kSetSecondNail, "ScruTool_2.png", Stretched{560, 301}}}) {
    carry(nail.tin, nail.marker);
    EXPECT_EQ(step(), nail.step);
    EXPECT_FALSE(rig.sprite("BlueHint.png").isVisible());
    carry(nail.tin, nail.marker + Vec2{0, 70});
    EXPECT_EQ(step(), nail.step + 1);
  }
}

TEST_F(GardenPuzzle, TheStatueWaitsForItsTurn) {
  startAt(kTapHammock);
  rig.tap("StachuCut.png");
  EXPECT_EQ(step(), kTapHammock);
  EXPECT_FALSE(rig.sprite("StatueBg.png").isVisible());
}

}  // namespace
}  // namespace sparkle::test
