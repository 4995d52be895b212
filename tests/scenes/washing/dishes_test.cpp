/*
 * Checks the washing of three dishes, their drying and the decorating tabs, both as a plain
 * sequence of stages and as play on the screen. A stage number joins a dish and a step, so 106 is
 * step 6 of the second dish, and the tests use these numbers directly. Most of them press a tool
 * or a dish, rub, lift and then look at where things ended up. The layout tests at the end build a
 * rig for each window and compare the boxes of dishes, racks, sink and panels.
 */
#include "scenes/washing/dishes/dish_cleaning.h"

#include <gtest/gtest.h>

#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace dishes;

constexpr Vec2 kInTheBasin{564, 300};
constexpr Vec2 kNowhere{860, 30};
constexpr Vec2 kTabs[] = {{150, 460}, {150, 320}, {150, 180}};
constexpr Vec2 kThirdThumb{1015, 320};

class Dishes : public testing::Test {
 protected:
  void reach(int wanted) { playTo(rig, SceneId::kDishCleaning, wanted); }
  // The cast to a reference throws if another scene is open, so a test that has not reached the
  // dishes fails at once.
  const DishCleaning& scene() const { return dynamic_cast<const DishCleaning&>(rig.scene()); }
  const Sprite& tool() const { return scene().tool()->sprite; }

  // One whole hold: the press lands on the middle of the sprite wherever it is now, and the lift
  // ends the work even if the rub was not finished.
  void stroke(const Sprite& sprite, Vec2 to, int moves = 1) {
    rig.press(centreOf(sprite));
    rig.rubAt(to, moves);
    rig.lift();
  }

  void tapAndWait(Vec2 point) {
    rig.tap(point);
    rig.wait(0.5s);
  }

  Rig rig;
};

TEST(DishSteps, ThreeWashesComeBeforeTheDrying) {
  std::vector<int> expected;
  // Each dish adds 100 to the steps 1 to 16, so the third one runs from 201 to 216. Then come 301
  // and the plain steps 17 to 32, which makes 48 + 1 + 16 = 65 stages.
  for (const int base : {0, 100, 200}) {
    for (int step = 1; step <= 16; ++step) expected.push_back(base + step);
  }
  expected.push_back(301);
  for (int step = 17; step <= 32; ++step) expected.push_back(step);

  // The walk begins with stage 1 and stops once the last stage it has added is the decorating one,
  // so 32 is in the list as well.
  std::vector<int> stages{1};
  while (stepAt(stages.back()).task != Task::kDecorate) stages.push_back(stageAfter(stages.back()));
  EXPECT_EQ(stages, expected);
}

TEST_F(Dishes, OnlyTheFirstDishAnswersAndItsPickWakesTheBackKey) {
  reach(2);
  rig.press({1015, 315});
  EXPECT_EQ(scene().DragTarget, kNothingHeld);
  rig.lift();
  // The back key does nothing until a dish has been picked; the same key opens the popup after the
  // tap below.
  rig.pressBack();
  EXPECT_FALSE(scene().PopupOpen());

  rig.tap(Vec2{1015, 480});
  rig.pressBack();
  EXPECT_TRUE(scene().PopupOpen());
}

TEST_F(Dishes, WhatIsLetGoTooSoonGoesBackToWhereItWasTaken) {
  struct Case {
    int stage;
    Vec2 home;
    bool pulses;
  };
  rig.open(SceneId::kDishCleaning);
  // The cases stand in order of play, not of number: 116 belongs to the second wash and comes
  // before 23, which follows after all three washes.
  for (const auto& [step, home, pulses] :
       {Case{2, {1015, 480}, true}, Case{8, {260, 180}, true}, Case{12, {260, 150}, true},
        Case{116, kInTheBasin, false}, Case{23, {121, 315}, true}, Case{24, {300, 150}, true},
        Case{29, kInTheBasin, false}}) {
    SCOPED_TRACE(step);
    playOnTo(rig, step);
    // Some steps have no tool and the dish itself is dragged. The pointer is tested first because
    // `tool()` reads through it.
    const Sprite& held = scene().tool() ? tool() : scene().dish().StandDish;
    // A copy, since `held` is the live sprite and may change its picture while it is in the hand.
    const std::string picture = held.picture();
    stroke(held, kNowhere, 5);
    rig.step();
    EXPECT_EQ(rig.stage(), step);
    EXPECT_EQ(held.position(), home);
    EXPECT_EQ(held.picture(), picture);
    EXPECT_EQ(held.hasActions(), pulses);
    // The child is shown one cue at a time: either the thing pulses or the hand points, never
    // both.
    EXPECT_EQ(rig.sprite("Handd.png").isVisible(), !pulses);
  }
}

TEST_F(Dishes, ARubGoesOnWhereItStoppedAndIsPraisedOnce) {
  reach(106);
  const Dish& dish = scene().dish();
  const int bursts = rig.timesPlayed("particle.mp3");
  // Each move takes 1 from an opacity of 255, so 253 moves leave 2. The stage stays, and the next
  // hold needs just two of its ten moves to finish.
  stroke(tool(), kInTheBasin, 253);
  EXPECT_EQ(rig.stage(), 106);
  EXPECT_EQ(dish.DishDirt2.opacity(), 2);
  EXPECT_EQ(dish.DishDirt1.opacity(), 255);
  EXPECT_TRUE(scene().meter.isVisible());

  stroke(tool(), kInTheBasin, 10);
  EXPECT_EQ(rig.stage(), 107);
  EXPECT_EQ(dish.DishDirt2.opacity(), 0);
  // The eight moves too many must not set off the burst again.
  EXPECT_EQ(rig.timesPlayed("particle.mp3"), bursts + 1);
  EXPECT_FALSE(scene().meter.isVisible() || scene().takesTouches());
}

TEST_F(Dishes, TheTapRinsesForThreeSecondsAndIsHeardUntilItIsClosed) {
  reach(14);
  const Dish& dish = scene().dish();
  rig.tap("Valveoff.png");
  rig.wait(2.8s);
  EXPECT_FALSE(scene().takesTouches());
  // This is 4.3 seconds after the tap was opened, yet the water sound has played just three times.
  rig.wait(1.5s);
  EXPECT_EQ(rig.timesPlayed("add_powder.mp3"), 3);
  EXPECT_EQ(dish.DishDirt1.opacity(), 0);
  EXPECT_EQ(dish.DishWater.opacity(), 255);
  EXPECT_EQ(rig.sprite("DiahLiquid.png").scale(), Scale(0));
  EXPECT_EQ(rig.sprite("DiahLiquid.png").opacity(), 255) << "ready for the next dish";
  EXPECT_FALSE(rig.sprite("Foam.png").hasActions());

  rig.tap("Valveon.png");
  // A long wait after the closing, so that a sound still on its way would be counted.
  rig.wait(5s);
  EXPECT_EQ(rig.stage(), 16);
  EXPECT_EQ(rig.timesPlayed("add_powder.mp3"), 3);
}

TEST_F(Dishes, TheTabsOpenInTurnAndAChoiceRecordsTheLevel) {
  reach(32);
  EXPECT_FALSE(rig.sprite("Towel.png").isVisible());
  // The second tab is still locked, so no page buttons slide in.
  tapAndWait(kTabs[1]);
  EXPECT_FALSE(rig.sprite("S_NextBtn.png").isVisible());

  tapAndWait(kTabs[0]);
  // The three taps come with no wait between them and only one is heard. One page is turned, so
  // the third thumb gives DishOut_8.png and not DishOut_3.png.
  for (const char* button : {"S_PrevBtn.png", "S_NextBtn.png", "S_NextBtn.png"}) rig.tap(button);
  EXPECT_EQ(rig.timesPlayed("TapButton.mp3"), 1);
  EXPECT_EQ(rig.settings.get("Unlock_15"), 0);
  tapAndWait(kThirdThumb);
  EXPECT_EQ(rig.sprite("DishOut_8.png").position(), (Vec2{568, 320}));
  EXPECT_EQ(rig.settings.get("Unlock_15"), 115);
  // The third tab is still locked after the first choice; a choice in the second tab makes it
  // usable.
  EXPECT_EQ(rig.sprite("BtnThumb_3.png").opacity(), DishDecorTabs::kLocked);

  tapAndWait(kTabs[1]);
  tapAndWait(kThirdThumb);
  EXPECT_EQ(rig.sprite("Design_3.png").position(), (Vec2{568, 320})) << "a tab opens at page 1";
  EXPECT_EQ(rig.sprite("BtnThumb_3.png").opacity(), DishDecorTabs::kUsable);
}

TEST_F(Dishes, ATabTappedDuringAThumbsPressStillGetsThumbsOfItsOwnSize) {
  reach(32);
  // The tabs unlock one after another, so a choice is made in the first two before the third can
  // be opened.
  for (const Vec2 point : {kTabs[0], kThirdThumb, kTabs[1], kThirdThumb, kTabs[2]}) {
    tapAndWait(point);
  }
  const Sprite& thumb = rig.sprite("Sticke_3.png");
  // No wait here: the thumb is still in the middle of its press when the tab changes. The same
  // sprite must then show the new picture at that picture's own size.
  rig.tap(kThirdThumb);
  tapAndWait(kTabs[0]);
  EXPECT_EQ(thumb.picture(), "DishOut_3.png");
  EXPECT_EQ(thumb.scale(), Scale(0.13f));
}

TEST(DishCleaning, TheWallComesDownOnlyWhereTheSinkIsRaised) {
  // The two wide windows keep the wall at 670; the 4:3 one has it at 580.
  for (const auto& [window, y] :
       {std::pair{Size{1136, 640}, 670.f}, std::pair{Size{1024, 768}, 580.f},
        std::pair{Size{1366, 768}, 670.f}}) {
    Rig rig({.window = window});
    rig.open(SceneId::kDishCleaning);
    EXPECT_EQ(rig.sprite("DishBGTop.png").position(), rig.screen().at(Stretched{568, y}));
  }
}

// The racks and the mat are laid out by the dishes' rule, which on a wide or a tall screen differs
// from the background's: the dishes stay on their racks and the mat under the sink.
TEST(DishCleaning, DishesStayOnTheirRacksAndTheMatUnderTheSinkOnAnyScreen) {
  for (const Size window : {Size{1136, 640}, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    Rig rig({.window = window});
    rig.open(SceneId::kDishCleaning);
    // The dishes wait on the right rack.
    Rect rack;
    rig.screen().visitAll([&](Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      // Of all the stands, the one with the greatest left edge is kept, whatever order the walk
      // takes.
      if (sprite && sprite->picture() == "DishStand.png" && sceneBox(*sprite).left > rack.left) {
        rack = sceneBox(*sprite);
      }
    });
    for (const char* plate :
         {"Wash_Basin_Dish.png", "Wash_Basin_Dish2.png", "Wash_Basin_Dish3.png"}) {
      const Rect dish = sceneBox(rig.sprite(plate));
      // The overlap is as wide and as high as the dish only if the whole dish lies within the
      // rack.
      EXPECT_EQ(rack.overlap(dish).width(), dish.width());
      EXPECT_EQ(rack.overlap(dish).height(), dish.height());
    }
    const Rect sink = sceneBox(rig.sprite("Ganddi.png"));
    const Rect mat = sceneBox(rig.sprite("DryingMat.png"));
    EXPECT_EQ(sink.overlap(mat).width(), mat.width());
    EXPECT_EQ(sink.overlap(mat).height(), mat.height());
  }
}

// The settings button keeps clear of the decorating tabs' panel, which slides in beside it.
TEST(DishCleaning, TheTabsPanelKeepsClearOfTheSettingsButtonOnAnyScreen) {
  for (const Size window :
       {Size{1136, 640}, Size{1280, 800}, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    SCOPED_TRACE(testing::Message() << window.width << "x" << window.height);
    Rig rig({.window = window});
    playTo(rig, SceneId::kDishCleaning, 32);
    rig.wait(1s);
    const Rect button = sceneBox(rig.sprite("Settings.png"));
    int panels = 0;
    rig.screen().visitAll([&](Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (!sprite || sprite->picture() != "ToolPanel.png" || !sprite->isVisible()) return;
      ++panels;
      const Rect panel = sceneBox(*sprite);
      // Two boxes are apart as soon as their overlap has no width or no height, so one of the two
      // is enough.
      EXPECT_TRUE(panel.overlap(button).width() <= 0 || panel.overlap(button).height() <= 0)
          << "a panel from " << panel.left << ", " << panel.top;
    });
    // If no visible panel were found, the check above would never run and the test would pass
    // without proving anything.
    EXPECT_GE(panels, 1);
  }
}

}  // namespace
}  // namespace sparkle::test
