/*
 * Plays the car wash through soap, rinse and drying, and checks which touches count, what is heard
 * and when each stage ends. Work is done with a held tool, but a stage ends only after the finger
 * lifts, so the tests read the stage on both sides of a lift. The hose needs special care: its
 * water lands away from the finger, and its links are measured after every move. The last test
 * opens the bay in several windows and looks at the floor alone.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/washing/car_wash/soap_rinse_dry.h"
#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace car_wash;

constexpr Vec2 kOnTheCar{600, 400};
constexpr Vec2 kOffTheCar{600, 40};
constexpr Vec2 kHoseGrip{1080, 100};
// The water lands this far from the finger. To hit a point, the finger goes to the point minus
// this offset: for {600, 400} that is {800, 360}.
constexpr Vec2 kSprayReach{-200, 40};
// Where the hose comes off the reel that the backdrop shows.
constexpr Vec2 kReel{1080, 383};

class CarWash : public testing::Test {
 protected:
  void reach(cleaning::ToolCodes codes) { playTo(rig, SceneId::kCarWashView, codes.stage); }

  std::vector<const Sprite*> all(std::string_view picture) {
    SeededRandom random(1);
    Memory memory;
    // The search gets a random source and a memory made for this call alone, so looking leaves
    // nothing behind for the next look. The pointers are to the scene's own sprites.
    return Sight(rig.screen(), random, memory).all(picture);
  }

  int sprays() {
    int count = 0;
    // The walk counts what hangs on the gun and not the gun itself: the tests expect 0 once the
    // hose is put down and 1 while it runs.
    rig.sprite("Water_Pipe.png").visitAll([&](Node&) { ++count; });
    return count;
  }

  Rig rig;
};

TEST_F(CarWash, TheSoapPopsOnePatchAMoveAndMustWaitForTheLastToSettle) {
  reach(StageSoap);
  const auto foam = all("Soap_Foam.png");
  rig.take("SoapTool.png");
  rig.move(foam[18]->position());
  EXPECT_EQ(std::ranges::count(foam, 255, &Sprite::opacity), 1);
  // The soap is over patch 18, but patch 15 lies under it too and comes earlier in the list. One
  // move brings out one patch, the first that it finds.
  EXPECT_EQ(foam[15]->opacity(), 255) << "the first of those under the soap";
  EXPECT_EQ(rig.audio.looping.size(), 1u);
  EXPECT_FALSE(rig.scene().meter.isVisible());
  rig.move(kOffTheCar);
  EXPECT_TRUE(rig.audio.looping.empty());

  // A patch that has already come out needs no move of its own. The assertion below makes sure
  // that one pass was enough.
  for (const Sprite* patch : foam) {
    if (patch->opacity() == 0) rig.move(patch->position());
  }
  ASSERT_EQ(std::ranges::count(foam, 0, &Sprite::opacity), 0);
  rig.lift();
  rig.wait(1s);
  EXPECT_EQ(rig.stage(), StageSoap.stage);

  // The lift above came too soon after the last patch and did not end the stage, even after a
  // second of waiting. A fresh pick and lift does.
  rig.tap("SoapTool.png");
  rig.wait(0.1s);
  EXPECT_EQ(rig.stage(), StageRinse.stage);
}

TEST_F(CarWash, TheHoseRunsFromPickToLiftAndWashingTheMudOffDoesNotEndTheRinse) {
  reach(StageRinse);
  // The sound has been heard in earlier stages too, so only the difference from here on is
  // checked.
  const int bursts = rig.timesPlayed("particle.mp3");
  rig.press(kHoseGrip);
  rig.move(kOffTheCar);
  EXPECT_EQ(sprays(), 1);
  ASSERT_EQ(rig.audio.looping.size(), 1u);
  EXPECT_EQ(rig.audio.looping.begin()->second, "add_powder.mp3");

  rig.rubAt(kOnTheCar - kSprayReach, 300);
  rig.lift();
  rig.wait(0.1s);
  EXPECT_EQ(rig.sprite("Car_Dirt.png").opacity(), 0);
  EXPECT_EQ(rig.timesPlayed("particle.mp3"), bursts + 1);
  EXPECT_EQ(sprays(), 0);
  EXPECT_EQ(rig.stage(), StageRinse.stage);

  EXPECT_TRUE(Driver(rig).playToStage(StageDry.stage));
  EXPECT_TRUE(rig.sprite("Car_Dirt.png").contains(kOnTheCar)) << "the towel needs it back";
}

TEST_F(CarWash, AQuickRinseLeavesNeitherMudNorMeterInSight) {
  reach(StageRinse);
  const Sprite& dirt = rig.sprite("Car_Dirt.png");
  rig.press(kHoseGrip);
  for (const Sprite* patch : all("Soap_Foam.png")) rig.move(patch->position() - kSprayReach);
  // The mud must still be nearly whole here, or the test would not show what a quick rinse leaves
  // behind.
  ASSERT_GT(dirt.opacity(), 200);
  ASSERT_TRUE(rig.scene().meter.isVisible());

  rig.lift();
  rig.wait(0.1s);
  EXPECT_EQ(rig.stage(), StageDry.stage);
  EXPECT_FALSE(rig.scene().meter.isVisible());
  // The mud is hidden by going behind the backdrop, not by fading, so its opacity would not tell.
  EXPECT_LT(dirt.z(), rig.sprite("CarWashBG.png").z());
}

TEST_F(CarWash, TheTowelFadesAllDropsAsOneAndTheBalloonsFollowWithoutACheer) {
  reach(StageDry);
  const auto drops = all("Water_Drop.png");
  const int cheers = rig.timesPlayed("cheer_star.mp3");
  rig.take("Towel.png");
  rig.rubAt(kOffTheCar, 10);
  // The 10 rubs beside the car count for nothing. The 253 on it take each of the 43 drops from 255
  // down to 2, all at once, wherever the towel is.
  rig.rubAt(kOnTheCar, 253);
  rig.lift();
  EXPECT_EQ(std::ranges::count(drops, 2, &Sprite::opacity), 43);
  EXPECT_EQ(rig.stage(), StageDry.stage);

  rig.take("Towel.png");
  rig.rubAt(kOnTheCar, 1);
  EXPECT_FALSE(rig.scene().meter.isVisible());
  rig.lift();
  rig.wait(0.9s);
  EXPECT_FALSE(rig.scene().takesTouches());
  rig.wait(0.2s);
  EXPECT_EQ(rig.stage(), BalloonState);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), cheers);
}

TEST_F(CarWash, TheHoseRunsUnbrokenFromItsReelToTheGunWhereverTheGunGoes) {
  reach(StageRinse);
  const Sprite& gun = rig.sprite("Water_Pipe.png");
  const auto expectHoseInPlace = [&] {
    std::vector<Vec2> links;
    for (const Sprite* link : all("HoseLink.png")) {
      // The search also finds links that are not in use, and a link can be hidden by its parent
      // alone, so both are asked.
      if (link->isVisible() && link->parent()->isVisible()) links.push_back(centreOf(*link));
    }
    // Without links, `front` and `back` below would be undefined. The assertion leaves only this
    // lambda, and the test goes on with the next finger position.
    ASSERT_GT(links.size(), 10u);
    EXPECT_LT((links.front() - gun.position()).length(), 100) << "it leaves the gun";
    EXPECT_LT((links.back() - kReel).length(), 12) << "it goes to the reel";
    for (std::size_t i = 0; i < links.size(); ++i) {
      EXPECT_TRUE(Rect::of(kDesignSize).contains(links[i])) << "link " << i;
      if (i > 0) {
        // The links are listed from the gun to the reel, so each is compared with the one before
        // it; 12 units or more between two centres would show as a gap.
        EXPECT_LT((links[i] - links[i - 1]).length(), 12) << "link " << i;
      }
    }
  };
  expectHoseInPlace();
  rig.press(kHoseGrip);
  for (const Vec2 finger : {kOnTheCar, Vec2{250, 560}, kOffTheCar, Vec2{1000, 600}}) {
    SCOPED_TRACE(testing::Message() << finger.x << ", " << finger.y);
    rig.move(finger);
    // One step lets the hose follow the gun before it is measured.
    rig.step();
    expectHoseInPlace();
  }
}

TEST(CarWashBay, EverySpotAndPuddleLiesWithinTheScreen) {
  for (const Size window : {kDesignSize, Size{1024, 768}, Size{2400, 1080}}) {
    Rig rig({.window = window});
    rig.open(SceneId::kCarWashView);
    for (const std::string_view stem : {"D_FloorDirt_", "D_FloorWater_"}) {
      for (int k = 1; k <= 5; ++k) {
        const Rect box = sceneBox(rig.sprite(numbered(stem, k)));
        EXPECT_TRUE(box.left >= 0 && box.right <= window.width && box.bottom >= 0)
            << numbered(stem, k) << " at " << window.width << "x" << window.height;
      }
    }
  }
}

}  // namespace
}  // namespace sparkle::test
