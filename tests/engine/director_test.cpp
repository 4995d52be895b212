/*
 * Feeds the director raw finger, time and background calls and checks what a listening scene
 * receives. The scene writes each event as text into the fixture's list and counts its steps with
 * an endless action. Fingers come in with y counted from the top and are heard with y counted from
 * the bottom of a screen 640 high, so that 40 becomes 600.
 */
#include <gtest/gtest.h>

#include "support/rig.h"

namespace sparkle::test {
namespace {

// Writes down the events that reach it.
struct Listener final : engine::Scene {
  explicit Listener(Lines& heard) : Scene(kDesignSize), heard(heard) {
    run(forever(call([this] { ++steps; })));
  }
  bool takesTouches() const override { return isOn; }
  void touchBegan(Vec2 point) override { note("down", point); }
  void touchMoved(Vec2 point) override { note("move", point); }
  void touchEnded(Vec2 point) override { note("up", point); }
  void keyReleased(int) override { heard.push_back("key"); }
  void note(const std::string& what, Vec2 point) {
    heard.push_back(what + " " + std::to_string(std::lround(point.x)) + "," +
                    std::to_string(std::lround(point.y)));
  }

  Lines& heard;
  bool isOn = true;
  int steps = 0;
};

class Director : public testing::Test, protected Rig {
 protected:
  // The step here counts: each test starts with a scene that has already run once.
  Director() {
    scene = &replace(0s);
    step();
  }
  Listener& replace(Seconds fade) {
    auto next = std::make_unique<Listener>(heard);
    // Taken before the pointer is moved away. The director owns the scene from then on, so the
    // reference lasts no longer than the director keeps it.
    Listener& listener = *next;
    director.replaceScene(std::move(next), fade);
    return listener;
  }

  Lines heard;
  Listener* scene;
};

// Steps beyond the limit are dropped and not owed, so `advance(0s)` right after the long frame
// gives none. The second spent in the background is not made up for either.
TEST_F(Director, StepsAtItsOwnRateAndCatchesUpOnlyALittle) {
  int steps = 0;
  for (int frame = 0; frame < 144; ++frame) steps += director.advance(1.0s / 144);
  EXPECT_EQ(steps, 60);
  EXPECT_LE(director.advance(10s), 5);
  EXPECT_EQ(director.advance(0s), 0);

  director.enterBackground();
  EXPECT_EQ(director.advance(1s), 0);
  director.enterForeground();
  EXPECT_EQ(director.advance(kStep), 1);
}

// A move beyond the screen is held to its edge, so (5000, -7) is heard as 1136,640. A touch that
// starts outside, at x = -1, is ignored together with its lift.
TEST_F(Director, DeliversOneMoveAStepNoneWhenStillAndThePendingOneBeforeTheLift) {
  director.fingerDown(0, {10, 40});
  for (const float x : {11.f, 12.f, 13.f}) director.fingerMoved(0, {x, 40});
  step();
  director.fingerMoved(0, {13, 40});
  step();
  director.fingerMoved(0, {5000, -7});
  director.fingerUp(0);
  director.fingerDown(0, {-1, 40});
  director.fingerUp(0);
  EXPECT_EQ(heard, (Lines{"down 10,600", "move 13,600", "move 1136,640", "up 1136,640"}));
}

// The arrival of finger 2 lifts finger 1, whose later move and lift then go unheard.
TEST_F(Director, ASecondFingerAndTheBackgroundEachLiftTheFinger) {
  director.fingerDown(1, {1, 640});
  director.fingerDown(2, {2, 640});
  director.fingerMoved(1, {9, 640});
  director.fingerUp(1);
  step();
  director.enterBackground();
  director.enterForeground();
  director.fingerUp(2);
  EXPECT_EQ(heard, (Lines{"down 1,0", "up 1,0", "down 2,0", "up 2,0"}));
}

TEST_F(Director, ASwitchedOffListenerLosesEventsButNotTheFinger) {
  scene->isOn = false;
  director.fingerDown(0, {1, 640});
  director.fingerMoved(0, {2, 640});
  step();
  scene->isOn = true;
  director.fingerMoved(0, {3, 640});
  director.fingerUp(0);
  EXPECT_EQ(heard, (Lines{"move 3,0", "up 3,0"}));
}

// The old scene's 31 steps are one from the fixture and 30 from half a second. The new scene runs
// beside it from the start of the fade and so has 60 at the end. The finger goes down during the
// fade, so its lift afterwards is not heard either.
TEST_F(Director, AFadeRunsBothScenesTakesNoInputAndIgnoresLaterReplacements) {
  const int replaced = canvas.scenesReplaced;
  const Listener& next = replace(1s);
  EXPECT_EQ(next.steps, 0);
  wait(0.5s);
  replace(0s);
  director.fingerDown(0, {1, 1});
  pressBack();
  director.draw();
  EXPECT_EQ(canvas.darkness, 255);
  EXPECT_EQ(scene->steps, 31);
  EXPECT_EQ(canvas.scenesReplaced, replaced);

  wait(0.5s);
  director.fingerUp(0);
  EXPECT_EQ(director.runningScene(), &next);
  EXPECT_EQ(next.steps, 60);
  EXPECT_FALSE(director.isReplacingScene());
  EXPECT_EQ(canvas.scenesReplaced, replaced + 1);
  EXPECT_EQ(heard, Lines{});
}

}  // namespace
}  // namespace sparkle::test
