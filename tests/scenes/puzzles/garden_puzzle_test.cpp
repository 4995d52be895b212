/*
 * Plays the garden repair, where a bench is wiped, glued and rebuilt and a hammock is nailed up
 * before the statue has its turn. Places are given in layout coordinates, which the fixture turns
 * into window positions before a drop. The three glue marks are read as one short string, so a
 * single comparison shows which cracks are glued and which are covered again. Tests probe touches
 * at awkward moments as well as the plain path, and one runs several steps in a row to time each
 * wait.
 */
#include <gtest/gtest.h>

#include "scenes/puzzles/garden/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair::garden;

class GardenPuzzle : public testing::Test {
 protected:
  void reach(int step) { playTo(rig, SceneId::kGardenPuzzle, step); }
  void carry(std::string_view picture, Place to) { rig.carry(picture, rig.at(to)); }

  // Which marks show, in the order in which they are glued.
  std::string glue() const {
    // A hash stands for a mark that shows and a dot for one that does not, so "##." means that the
    // third crack is bare or covered.
    std::string marks;
    for (const char* mark : {"Glue_02.png", "Glue_01.png", "Glue_03.png"}) {
      marks += rig.sprite(mark).opacity() > 0 ? '#' : '.';
    }
    return marks;
  }

  RepairRig rig;
};

TEST_F(GardenPuzzle, ATowelCaughtAsItSlidesInHasOneMeterAndDoesNotPulse) {
  rig.open(SceneId::kGardenPuzzle);
  // The towel is still sliding in at this moment, so the grab interrupts its entrance.
  rig.wait(0.9s);
  rig.take("Towel.png");
  ASSERT_EQ(rig.scene().DragTarget, kWipeBench);
  for (int hit = 0; hit < 51; ++hit) {
    // Moving one unit further each time makes every move a fresh hit. A pulse started by the
    // interrupted entrance would show as a scale other than 0.7.
    rig.move(rig.at(Uniform{300.f + hit, 300}));
    EXPECT_EQ(rig.sprite("Towel.png").scale().x, 0.7f);
  }
  EXPECT_TRUE(rig.scene().meter.isVisible());
  rig.lift();
  EXPECT_EQ(rig.sprite("Towel.png").position(), rig.at(Uniform{1000, 454}));

  rig.take("Towel.png");
  // The 51 hits are about a fifth of the whole job, hence 20 percent. The meter must resume there
  // and not begin again from nothing.
  EXPECT_NEAR(rig.scene().meter.percentage(), 20, 0.1);
}

TEST_F(GardenPuzzle, EachTapOnTheRestingTubeGluesOneCrack) {
  reach(kTakeGlue);
  rig.tap("Giue_Tube.png");
  for (const std::string_view glued : {"#..", "##.", "###"}) {
    const int before = rig.stage();
    rig.tap("GlueTube.png");  // Still on its way.
    EXPECT_EQ(rig.stage(), before);
    // Touches return when the tube has come to rest, and only then may a tap glue the next crack.
    ASSERT_TRUE(rig.waitUntil([&] { return rig.scene().takesTouches(); }, 1s));
    rig.tap("GlueTube.png");
    rig.wait(0.1s);
    EXPECT_EQ(rig.stage(), before + 1);
    EXPECT_EQ(glue(), glued);
  }
}

TEST_F(GardenPuzzle, ABenchPartFitsOnlyItsOwnPlaceAndCoversItsOwnGlue) {
  reach(kPlaceBenchParts);
  // The first part is tried on the third part's place, so it must return to the panel and leave
  // the glue as it was.
  carry("B_Part_1.png", Uniform{680, 186});
  EXPECT_EQ(rig.sprite("B_Part_1.png").position(), rig.at(Uniform{1000, 500}));
  EXPECT_EQ(glue(), "###");

  carry("B_Part_3.png", Uniform{680, 186});
  EXPECT_EQ(glue(), "##.");
  // The second part hides two marks at once, so no glue is left although the first part is still
  // missing. The step must depend on the parts, not on the marks.
  carry("B_Part_2.png", Uniform{556, 342});
  EXPECT_EQ(glue(), "...");
  EXPECT_EQ(rig.stage(), kPlaceBenchParts);

  carry("B_Part_1.png", Uniform{556, 390});
  EXPECT_EQ(rig.stage(), kTapHammock);
}

TEST_F(GardenPuzzle, ANailIsSetByItsPointAndGoesBackIfDroppedElsewhere) {
  struct Case {
    int step;
    std::string_view tin;
    Place marker;
  };
  reach(kSetFirstNail);
  for (const Case nail : {Case{kSetFirstNail, "ScruTool_1.png", Stretched{522, 365}},
                          Case{kSetSecondNail, "ScruTool_2.png", Stretched{560, 301}}}) {
    carry(nail.tin, nail.marker);
    EXPECT_EQ(rig.stage(), nail.step);
    EXPECT_FALSE(rig.sprite("BlueHint.png").isVisible());
    // A drop with the finger on the marker is refused, while one 70 higher is taken, because the
    // nail's point hangs below the finger. The second nail starts from the step the first one
    // reached.
    carry(nail.tin, nail.marker + Vec2{0, 70});
    EXPECT_EQ(rig.stage(), nail.step + 1);
  }
}

TEST_F(GardenPuzzle, EachWaitLastsAsLongAsWhatIsShown) {
  // Returns how long touches stay off after a tap, which is how long the player has to watch.
  const auto waitAfterTap = [&](Vec2 point) {
    rig.tap(point);
    return rig.timeUntilTouches();
  };
  // Looks the picture up at the moment of the tap, since tools move and change picture between
  // steps.
  const auto on = [&](std::string_view picture) { return centreOf(rig.sprite(picture)); };
  constexpr double kSlack = 0.11;

  reach(kGlueThirdCrack);
  EXPECT_NEAR(waitAfterTap(on("GlueTube.png")), 2.75, kSlack);
  carry("B_Part_1.png", Uniform{556, 390});
  carry("B_Part_2.png", Uniform{556, 342});
  carry("B_Part_3.png", Uniform{680, 186});
  EXPECT_NEAR(rig.timeUntilTouches(), 2, kSlack);
  EXPECT_TRUE(rig.shows("Banch.png"));

  EXPECT_NEAR(waitAfterTap({990, 388}), 1.75, kSlack);
  // The drops aim by the nail's point: 435 is the first marker's height of 365 plus 70, and 371 is
  // the second's 301 plus 70.
  carry("ScruTool_1.png", Stretched{517, 435});
  carry("ScruTool_2.png", Stretched{555, 371});
  EXPECT_NEAR(waitAfterTap(on("Hammer.png")), 0.25, kSlack);
  // The same hammer is tapped twice. The first blow leaves both nails showing, the second ends
  // with the hammock hung and the loose nail picture gone.
  EXPECT_NEAR(waitAfterTap(on("HammerUse.png")), 3.25, kSlack);
  EXPECT_EQ(rig.timesPlayed("TapButton.mp3"), 6);
  EXPECT_TRUE(rig.shows("G_Nail_05.png") && rig.shows("G_Nail_01.png"));
  EXPECT_NEAR(waitAfterTap(on("HammerUse.png")), 6.5, kSlack);
  EXPECT_TRUE(rig.shows("Hammock.png"));
  EXPECT_FALSE(rig.shows("G_Nail_05.png"));

  EXPECT_NEAR(waitAfterTap(on("StachuCut.png")), 1.75, kSlack);
}

TEST_F(GardenPuzzle, TheStatueWaitsForItsTurn) {
  reach(kTapHammock);
  // The statue can be seen but is not due yet, so the tap must neither open its view nor change
  // the step.
  rig.tap("StachuCut.png");
  EXPECT_EQ(rig.stage(), kTapHammock);
  EXPECT_FALSE(rig.sprite("StatueBg.png").isVisible());
}

}  // namespace
}  // namespace sparkle::test
