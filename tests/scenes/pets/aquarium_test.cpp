/*
 * Plays the aquarium's room and then its tank, from catching the fish to decorating, and checks
 * timing, drags and the hint hand at each stage. A test first brings the scene to a step with
 * playTo, then acts by touch and reads the result from SceneStage, the sprites and the recorded
 * sounds. Many checks come in pairs of waits just before and just after a moment, which pins a
 * duration without depending on the exact frame. Touch points are fixed scene positions, while
 * sprites are found by their current picture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "scenes/pets/aquarium/tank_scene.h"
#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace aquarium;

// This point and the next share their x, so moving between them changes only whether the tool is
// on the glass.
constexpr Vec2 kOnTheGlass{568, 340};
constexpr Vec2 kOffTheGlass{568, 20};
constexpr Vec2 kPipeTap{1068, 305};
constexpr Vec2 kHandleOverBowl{507, 170};

TEST(AquariumView, PassesToTheTankByItselfWhichAloneRecordsTheLevel) {
  Rig rig;
  playTo(rig, SceneId::kAquariumView, 6);
  rig.wait(1.9s);
  // The two waits put the change of scene between 1.9 s and 3.2 s. The level's entry must still be
  // 0 before it and is written only once the tank is there.
  EXPECT_FALSE(rig.director.isReplacingScene());
  EXPECT_EQ(rig.settings.get("Unlock_13"), 0);
  rig.wait(1.3s);
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelAquerium);
  EXPECT_EQ(rig.settings.get("Unlock_13"), 113);
}

// They lie on the ends of the table, which keeps its shape on any screen.
TEST(AquariumView, TheCanAndTheAppleCoreStayOnTheTableOnEveryScreen) {
  for (const Size window : {Size{1280, 800}, Size{2400, 1080}, Size{1024, 768}}) {
    SCOPED_TRACE(::testing::Message() << window.width << "x" << window.height);
    Rig rig({.window = window});
    playTo(rig, SceneId::kAquariumView, 2);
    ASSERT_EQ(rig.sprite("Table.png").position(), rig.at(Uniform{632, 240}));
    Sprite& can = rig.sprite("Garbage_16.png");
    EXPECT_EQ(can.position(), rig.at(Uniform{280, 330}));
    EXPECT_EQ(rig.sprite("Garbage_7.png").position(), rig.at(Uniform{990, 324}));
    // Let go away from its goal, the can must return to the very spot where it lay, on wide and
    // narrow windows alike.
    rig.carry(can, rig.at(Stretched{568, 100}));
    EXPECT_EQ(can.position(), rig.at(Uniform{280, 330}));
  }
}

class Tank : public testing::Test {
 protected:
  void reach(Step step) { playTo(rig, SceneId::kLevelAquerium, step); }
  TankScene& scene() const { return dynamic_cast<TankScene&>(rig.scene()); }
  Sprite& net() const { return rig.sprite("Fishing_Net_Use.png"); }

  void launchNet() {
    reach(kCatchFish);
    rig.tap("Fishing_net_thumb.png");
    rig.wait(3.1s);
  }
  // The moves alternate by one unit in y, so no two neighbouring ones are at the same point. With
  // 2, the count has dropped to 1 and then 0 when it is used, so the offsets are 1 and 0; the last
  // move always lands exactly on kOnTheGlass.
  void stroke(int times) {
    while (times-- > 0) rig.move(kOnTheGlass + Vec2{0, static_cast<float>(times % 2)});
  }
  void tapAndWait(std::string_view picture) {
    rig.tap(picture);
    rig.wait(0.6s);
  }

  Rig rig;
};

TEST_F(Tank, FishTurnRoundAtTheEndsOfTheirSwims) {
  rig.open(SceneId::kLevelAquerium);
  const Sprite& fish = scene().TankFish[0];
  // The fish still faces its first way at 10.9 s and is turned at 11.1 s, near x 270. Ten seconds
  // later it has turned again near 880.
  rig.wait(10.9s);
  EXPECT_FALSE(fish.isFlippedX());
  rig.wait(0.2s);
  EXPECT_TRUE(fish.isFlippedX());
  EXPECT_NEAR(fish.position().x, 270, 10);
  rig.wait(10s);
  EXPECT_FALSE(fish.isFlippedX());
  EXPECT_NEAR(fish.position().x, 880, 10);
}

TEST_F(Tank, TheNetStaysHeldThroughItsFlightButNotAfterALift) {
  launchNet();
  EXPECT_LT(net().z(), rig.sprite("A_Front_part.png").z());
  // The drag starts on the sponge, yet the net follows, because the tap that launched it still
  // counts as holding it. The lift that ends this drag lets go, so the next drag from the same
  // place must leave the net alone.
  rig.carry(rig.sprite("SpongeUse.png"), {900, 600});
  EXPECT_EQ(net().position(), (Vec2{900, 600}));
  rig.carry(rig.sprite("SpongeUse.png"), {500, 600});
  EXPECT_EQ(net().position(), (Vec2{900, 600}));
}

TEST_F(Tank, AMoveCatchesOneFishTheLowestFirst) {
  launchNet();
  const Shoal& fish = scene().TankFish;
  // Fish 1 and 2 share one place, so a single move meets both and only their order in the shoal
  // can decide which is caught.
  fish.putAt({{{300, 300}, {600, 340}, {600, 340}, {850, 300}}});
  rig.press(centreOf(net()));
  rig.move({775, 380});
  EXPECT_FALSE(fish[1].isVisible());
  EXPECT_TRUE(fish[2].isVisible());
}

TEST_F(Tank, ANetLetGoOverAnEdgeComesBackOnScreen) {
  // Dropped in the corner, the net is pushed in on both axes. Dropped at {5, 600}, it is moved
  // sideways only and keeps its height. Neither drop may advance the step.
  const auto expectItComesBack = [&](Step step) {
    rig.carry(net(), {0, 0});
    EXPECT_NEAR(net().box().left, 0, 0.01);
    EXPECT_NEAR(net().box().bottom, 0, 0.01);
    rig.carry(net(), {5, 600});
    EXPECT_NEAR(net().box().left, 0, 0.01);
    EXPECT_EQ(net().position().y, 600);
    EXPECT_EQ(scene().SceneStage, step);
  };
  launchNet();
  expectItComesBack(kCatchFish);
  reach(kCarryToBowl);
  expectItComesBack(kCarryToBowl);
}

TEST_F(Tank, TheDrainAnswersOnTheHiddenHandButDoesNotCloseOnIt) {
  reach(kCarryToBowl);
  rig.carry(net(), kHandleOverBowl);
  // Makes sure that the hand really is hidden, since the tap has to work without it.
  ASSERT_FALSE(scene().HintHand.sprite.isVisible());
  rig.tap(kPipeTap);
  EXPECT_EQ(scene().SceneStage, kStopDraining);
  rig.wait(2s);
  // Two seconds after the pipe was opened a second tap must change nothing, so the step stays the
  // same.
  rig.tap(kPipeTap);
  EXPECT_EQ(scene().SceneStage, kStopDraining);
}

TEST_F(Tank, RefillingTakesSixSecondsInWhichTheBackKeyIsDead) {
  reach(kRefill);
  EXPECT_EQ(scene().water.scale().y, 0);
  rig.audio.played.clear();
  rig.tap(kPipeTap);
  // At 6.3 s the back key must still do nothing, and at 6.6 s it must open the popup, which places
  // the end of the lock between the two.
  rig.wait(6.3s);
  rig.pressBack();
  EXPECT_FALSE(scene().PopupOpen());
  EXPECT_EQ(rig.timesPlayed("add_powder.mp3"), 3);
  EXPECT_EQ(scene().water.picture(), "A_Water.png");
  EXPECT_FLOAT_EQ(scene().water.scale().y, 0.85f);
  rig.wait(0.3s);
  rig.pressBack();
  EXPECT_TRUE(scene().PopupOpen());
}

TEST_F(Tank, WhatIsLetGoElsewhereGoesBackAndTheHandReturns) {
  const std::pair<Step, std::string_view> cases[] = {{kThrowGarbage, "A_Garbage.png"},
                                                     {kSpray, "WaterSpray.png"},
                                                     {kSponge, "SpongeUse.png"},
                                                     {kGlue, "Giue_Tube.png"}};
  for (const auto& [step, picture] : cases) {
    SCOPED_TRACE(picture);
    reach(step);
    // The sprite is looked up before the drag, because the lookup goes by picture and holding a
    // thing may change its picture. For the same reason the picture is compared along with place
    // and height.
    const Sprite& thing = rig.sprite(picture);
    const auto before = std::tuple(thing.position(), thing.z(), thing.picture());
    rig.carry(thing, {300, 560});
    EXPECT_EQ(std::tuple(thing.position(), thing.z(), thing.picture()), before);
    EXPECT_EQ(scene().SceneStage, step);
    EXPECT_TRUE(scene().HintHand.sprite.isVisible());
  }
}

TEST_F(Tank, APassTakes255StrokesOnTheGlassAndEndsOnTheLift) {
  reach(kSpray);
  const Sprite& spray = rig.sprite("WaterSpray.png");
  rig.press(centreOf(spray));
  // One stroke short of the 255 that a pass takes. The move off the glass stops the sound and must
  // not count as the missing stroke.
  stroke(254);
  EXPECT_EQ(rig.audio.looping.size(), 1u);
  rig.move(kOffTheGlass);
  EXPECT_TRUE(rig.audio.looping.empty());
  rig.lift();
  EXPECT_EQ(scene().SceneStage, kSpray);

  rig.press(centreOf(spray));
  // Strokes are kept over the lift: 254 + 2 passes 255, so the reward sounds now, but the step
  // waits for the finger to go up.
  stroke(2);
  EXPECT_EQ(rig.timesPlayed("particle.mp3"), 1);
  EXPECT_EQ(scene().SceneStage, kSpray);
  // Spraying leaves the dirt at full opacity; wiping it off is the sponge's part.
  EXPECT_EQ(scene().glassDirt.opacity(), 255);
  rig.lift();
  EXPECT_EQ(scene().SceneStage, kSponge);
}

TEST_F(Tank, TheSpongeTakesDirtAndDropsAndIsSilentOnDryGlass) {
  reach(kSponge);
  const Sprite& drop = rig.sprite("Drop.png");
  rig.take("SpongeUse.png");
  stroke(51);
  // Each stroke takes one from an opacity of 255: 255 - 51 = 204, and 51 of 255 is the 20 percent
  // on the meter.
  EXPECT_EQ(scene().glassDirt.opacity(), 204);
  EXPECT_EQ(drop.opacity(), 204);
  EXPECT_FLOAT_EQ(scene().meter.percentage(), 20);
  // Brings the total to 51 + 204 = 255, so the glass is clean and the stroke that follows the trip
  // off the glass must be silent.
  stroke(204);
  rig.move(kOffTheGlass);
  stroke(1);
  EXPECT_TRUE(rig.audio.looping.empty());
}

TEST_F(Tank, TheGlueDripsForTwoSecondsAndFadesWithTheCrackBeforeThePipeComes) {
  reach(kGlue);
  const Sprite& drop = rig.sprite("Glue_Drop.png");
  rig.carry(rig.sprite("Giue_Tube.png"), {900, 380});
  // Measured from the drop of the tube: the glue still drips at 1.9 s, has stopped by 2.1 s, and
  // has faded with the crack by 3.9 s.
  rig.wait(1.9s);
  EXPECT_TRUE(drop.isVisible());
  EXPECT_GT(rig.sprite("Glue.png").opacity(), 200);
  rig.wait(0.2s);
  EXPECT_FALSE(drop.isVisible());

  rig.wait(1.8s);
  EXPECT_EQ(rig.sprite("Glass_Broken.png").opacity(), 0);
  EXPECT_EQ(rig.sprite("Glue.png").opacity(), 0);
  // The step is already kRefill, but the pipe has not come yet, so this tap is ignored. The same
  // tap 0.2 s later is taken.
  rig.tap(kPipeTap);
  EXPECT_EQ(scene().SceneStage, kRefill);
  rig.wait(0.2s);
  rig.tap(kPipeTap);
  EXPECT_EQ(scene().SceneStage, kStopFilling);
}

TEST_F(Tank, TheHandOverTheNetIsUprightWhenTheFishGoBack) {
  reach(kNetFromBowl);
  const Sprite& hand = scene().HintHand.sprite;
  EXPECT_TRUE(hand.isFlippedY());
  rig.tap("Fishing_net_thumb.png");
  // The net is in hand from the tap on its thumb, so the drag may begin on the back wall and still
  // bring it to the bowl.
  rig.carry(rig.sprite("A_BackPart.png"), kHandleOverBowl);
  rig.wait(1.1s);
  ASSERT_EQ(scene().SceneStage, kReturnFish);
  EXPECT_TRUE(hand.isVisible());
  // One hand serves all the steps, so the flip from the previous hint has to be undone before it
  // points at the net.
  EXPECT_FALSE(hand.isFlippedY());
}

// Touches come back as the tube arrives, half a second before its hand.
TEST_F(Tank, ATubeTakenBeforeItsHandHasComeKeepsTheHandAwayTillThePipeIsShown) {
  reach(kGlue);
  const Sprite& hand = scene().HintHand.sprite;
  ASSERT_FALSE(hand.isVisible());
  rig.take("Giue_Tube.png");
  rig.wait(1s);
  EXPECT_FALSE(hand.isVisible());
  rig.move({900, 380});
  // The check sits inside the predicate, so it runs at each look on the way and catches an
  // upside-down hand that shows only briefly. The finger stays down until the wait is over.
  ASSERT_TRUE(rig.waitUntil([&] {
    EXPECT_FALSE(hand.isVisible() && hand.isFlippedY()) << "in step " << scene().SceneStage;
    return scene().SceneStage == kRefill && hand.isVisible();
  }));
  rig.lift();
}

TEST_F(Tank, TheFishComeBackFromTheBowlFullSizeAndDecoratingFollows) {
  reach(kNetFromBowl);
  const Sprite& fish = scene().TankFish[3];
  EXPECT_TRUE(rig.sprite("Fish_Bowl_Water.png").contains(fish.position()));
  rig.tap("Fishing_net_thumb.png");
  rig.carry(rig.sprite("A_BackPart.png"), kHandleOverBowl);
  rig.wait(1.1s);
  rig.tap(centreOf(net()));
  // The return takes about 5 s from the tap: still going on at 4.9 s, finished at 5.1 s.
  rig.wait(4.9s);
  EXPECT_EQ(scene().SceneStage, kReturnFish);
  rig.wait(0.2s);
  EXPECT_EQ(scene().SceneStage, kDecorate);
  EXPECT_TRUE(fish.isVisible());
  EXPECT_TRUE(scene().water.contains(fish.position()));
  EXPECT_EQ(fish.scale(), Scale(0.85f));
  EXPECT_EQ(fish.z(), scene().water.z());
}

TEST_F(Tank, TheReturnedFishSwimApart) {
  reach(kNetFromBowl);
  rig.tap("Fishing_net_thumb.png");
  rig.carry(rig.sprite("A_BackPart.png"), kHandleOverBowl);
  rig.wait(1.1s);
  rig.tap(centreOf(net()));
  rig.wait(2.1s);
  const Shoal& fish = scene().TankFish;
  float narrowest = 1e9f;
  for (int step = 0; step < 150; ++step) {
    // Takes the distance between the leftmost and the rightmost fish. Its smallest value over 150
    // looks, 0.1 s apart, must stay above two fish widths, so the four never bunch up during those
    // 15 s.
    const auto [left, right] = std::ranges::minmax(
        {fish[0].position().x, fish[1].position().x, fish[2].position().x, fish[3].position().x});
    narrowest = std::min(narrowest, right - left);
    rig.wait(0.1s);
  }
  EXPECT_GT(narrowest, 2 * fish[0].box().width());
}

TEST_F(Tank, ThumbsToggleDecorationsAndSwapLidsOfTheChosenCategoryOnly) {
  reach(kDecorate);
  const Sprite& plant = rig.sprite("Props_1.png");
  tapAndWait("DecorationObjectsBtn.png");
  tapAndWait("PropsThumb_1.png");
  EXPECT_TRUE(plant.isVisible());
  tapAndWait("PropsThumb_1.png");
  EXPECT_FALSE(plant.isVisible());
  // A thumb from the other category must not bring out a lid.
  EXPECT_FALSE(scene().lid.isVisible());

  tapAndWait("DhakkanBtn.png");
  tapAndWait("DhakkanThumb_3.png");
  EXPECT_EQ(scene().lid.picture(), "Dhakkan_3.png");
  // This one lies where the plant's thumb is hidden.
  tapAndWait("DhakkanThumb_6.png");
  // The sixth thumb puts the tank's own top back instead of a numbered lid.
  EXPECT_EQ(scene().lid.picture(), "A_Top.png");
  EXPECT_TRUE(scene().lid.isVisible());
  // Shows that the plant's hidden thumb in the same place did not answer the tap as well.
  EXPECT_FALSE(plant.isVisible());
}

}  // namespace
}  // namespace sparkle::test
