#include <gtest/gtest.h>

#include <string>

#include "scenes/puzzles/kitchen/steps.h"
#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace repair::kitchen;

class KitchenPuzzle : public testing::Test {
 protected:
  void playTo(int step) { test::playTo(rig, SceneId::kKitchenPuzzle, step); }
  int step() const { return rig.scene().SceneStage; }
  bool shows(std::string_view picture) const {
    const Sprite* sprite = findSprite(rig.screen(), picture);
    return sprite && sprite->isVisible();
  }
  void carry(Vec2 from, Vec2 to) {
    rig.press(from);
    rig.move(to);
    rig.lift();
  }
  void carry(std::string_view picture, Vec2 to) { carry(centreOf(rig.sprite(picture)), to); }
  bool waitForTouches() {
    return rig.waitUntil([this] { return rig.scene().takesTouches(); });
  }

  Rig rig;
};

TEST_F(KitchenPuzzle, ATileMustBeDroppedMoreExactlyThanANozzle) {
  const Vec2 beside{40, 0};
  playTo(kPlaceTiles);
  rig.wait(2.1s);
  carry("ThumbWall_2.png", Vec2{508.7f, 478} + beside);
  EXPECT_FALSE(shows("UseWall_2.png"));
  EXPECT_EQ(rig.sprite("ThumbWall_2.png").position(), (Vec2{1000, 425}));

  playTo(kPlaceNozzles);
  rig.wait(2.1s);
  carry("NozzleThumb_5.png", Vec2{494, 160} + beside);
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
    playTo(piece.step);
    const Sprite& thumb = rig.sprite(piece.thumb);
    ASSERT_TRUE(rig.waitUntil([&] { return thumb.position().x < 1100; }));
    ASSERT_TRUE(thumb.hasActions());
    carry(piece.thumb, piece.target);
    rig.wait(1s);
    EXPECT_EQ(rig.sprite(piece.placed).position(), piece.target);
  }
}

TEST_F(KitchenPuzzle, TheSinkAndTheLampOpenOnlyInTheirTurn) {
  playTo(kPlaceTiles);
  rig.tap("WassBasin2.png");
  EXPECT_EQ(step(), kPlaceTiles);

  playTo(kTapSink);
  EXPECT_FALSE(shows("Wall_Broken.png"));
  rig.tap("Kitchen_off.png");
  EXPECT_EQ(step(), kTapSink);

  playTo(kTapLamp);
  EXPECT_TRUE(rig.sprite("Handd.png").isVisible());
  rig.tap("WassBasin1.png");
  EXPECT_EQ(step(), kTapLamp);
  rig.tap("Kitchen_off.png");
  EXPECT_TRUE(shows("LampPopup2.png"));
  EXPECT_FALSE(shows("Handd.png"));
}

TEST_F(KitchenPuzzle, TheLampLightsAfterTheLastWireAndTheDecorationsFollow) {
  playTo(repair::Wiring{}.pairs.back().stage);
  carry(Vec2{504, 274}, {596, 368});
  rig.wait(1.4s);
  EXPECT_FALSE(shows("Kitchen_on.png"));
  rig.wait(0.2s);
  EXPECT_TRUE(shows("Kitchen_on.png"));
  for (const auto* picture : {"KitchenLampBG.png", "Pipe_Left.png", "Connected_1.png"}) {
    EXPECT_FALSE(shows(picture)) << picture;
  }
  rig.wait(1.8s);
  EXPECT_FALSE(rig.scene().takesTouches());
  rig.wait(0.2s);
  EXPECT_TRUE(rig.scene().takesTouches());
}

TEST_F(KitchenPuzzle, FiveTapsLaySixThingsAndTenMoreFillTheBasket) {
  const auto numbered = [](std::string stem, int n) { return stem + std::to_string(n) + ".png"; };
  const auto take = [&](const std::string& thumb, const std::string& thing) {
    ASSERT_TRUE(waitForTouches());
    EXPECT_FALSE(shows(thing)) << thing;
    rig.tap(thumb);
    EXPECT_TRUE(shows(thing)) << thing;
    EXPECT_FALSE(shows(thumb)) << thumb;
  };
  playTo(kLayTable);
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(shows("DecoUse_6.png"), n > 1);
    take(numbered("DecoThumb_", n), numbered("DecoUse_", n));
  }
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(shows("Basket_Back.png"), n > 1);
    take(numbered("FruiteThumb_", n), numbered("T_Fruite_", n));
  }
  ASSERT_TRUE(waitForTouches());
  EXPECT_EQ(step(), BalloonState);
}

}  // namespace
}  // namespace sparkle::test
