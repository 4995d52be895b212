/*
 * Checks the timing and order of actions by stepping a bare scene by hand. Callbacks append
 * letters to one shared string, whose content then shows what ran and in which order. Sixty steps
 * make a second, and nothing runs before the first step after `run`.
 */
#include <gtest/gtest.h>

#include "engine/scene.h"
#include "support/rig.h"

namespace sparkle::test {
namespace {

class Actions : public testing::Test {
 protected:
  void step(int count = 1) {
    while (count-- > 0) scene.step(kStep);
  }
  Action note(char mark) {
    return call([this, mark] { story += mark; });
  }

  engine::Scene scene{kDesignSize};
  Node& node = scene.addChild<Node>(0);
  std::string story;
};

// 'e' is started from within a step and so waits for the following one. Hiding the node does not
// hold back its 'd'.
TEST_F(Actions, RunFromTheNextStepInStartOrderWhateverTheirNode) {
  node.run(delay(0s), note('a'), note('b'));
  scene.run(note('c'), call([this] { scene.run(note('e')); }));
  node.hide();
  node.run(note('d'));
  EXPECT_EQ(story, "");
  EXPECT_TRUE(node.hasActions());
  step();
  EXPECT_EQ(story, "abcd");
  EXPECT_FALSE(node.hasActions());
  step();
  EXPECT_EQ(story, "abcde");
}

// Each delay lasts one and a half steps. Forty of them take 60 steps if the unused half carries
// over; each rounded up to whole steps, they would take 80.
TEST_F(Actions, LeftoverTimeCarriesOver) {
  node.run(sequence(std::vector<Action>(40, delay(0.025s))), note('a'));
  step(59);
  EXPECT_EQ(story, "");
  step();
  EXPECT_EQ(story, "a");
}

// The group begins after the first second and so starts from the values set meanwhile: 30 steps
// into its move, x is halfway from 100.1 to 0.1, and the turn ends at 10 + 360.
TEST_F(Actions, TakeTheirStartWhenTheyBeginAndEndExactlyOnTarget) {
  node.run(delay(1s), together(moveTo(1s, {0.1f, 0.7f}), fadeTo(0.5s, 254), turnBy(1s, 360)));
  node.setPosition({100.1f, 0.7f});
  node.setRotation(10);
  step(90);
  EXPECT_NEAR(node.position().x, 50.1f, 1e-3);
  EXPECT_EQ(node.opacity(), 254);
  node.setOpacity(3);  // A member that has ended writes no more.
  step(30);
  EXPECT_EQ(node.position(), (Vec2{0.1f, 0.7f}));
  EXPECT_EQ(node.rotation(), 370);
  EXPECT_EQ(node.opacity(), 3);
}

// After 36 of 60 steps the eased values are about a tenth past their targets. The second move,
// from 100, has first backed to below 91 at a quarter of its time.
TEST_F(Actions, BackEasingOvershootsInsideAGroup) {
  node.run(easeBackOut(together(moveTo(1s, {100, 0}), scaleTo(1s, 2))));
  step(36);
  EXPECT_GT(node.position().x, 109);
  EXPECT_GT(node.scale().x, 2.09f);
  step(24);
  EXPECT_EQ(node.position().x, 100);

  node.run(easeBackInOut(moveTo(1s, {200, 0})));
  step(15);
  EXPECT_LT(node.position().x, 91);
}

// A round takes 30 steps, so 6000 steps write 200 letters and the other 15 stop halfway to -10. A
// body that takes no time runs once a step instead of looping for ever within one.
TEST_F(Actions, AForeverLoopKeepsItsPeriodAndNeverSpins) {
  node.run(forever(moveTo(0.5s, {0, -10}), moveTo(0s, {0, 0}), note('a')));
  step(60 * 100 + 15);
  EXPECT_EQ(story.size(), 200);
  EXPECT_NEAR(node.position().y, -5, 1e-3);

  node.stopActions();
  story.clear();
  node.run(forever(note('b')));
  step(3);
  EXPECT_EQ(story, "bbb");
}

// The 120 steps outlast the child's delay of a second, so its 'x' would show if it went on after
// its parent was removed.
TEST_F(Actions, ACallbackMayStopActionsOrRemoveItsOwnNode) {
  Node& child = node.addChild<Node>(0);
  node.run(call([this] { node.stopActions(); }), note('x'));
  node.run(note('x'));
  child.run(note('a'), delay(1s), note('x'));
  step();
  node.run(removeSelf(), note('x'));
  step(120);
  EXPECT_EQ(story, "a");
}

}  // namespace
}  // namespace sparkle::test
