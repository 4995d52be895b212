/*
 * Checks the matching game on two levels: the random draw of items by itself, over many seeds, and
 * then the scene, where objects are dragged onto their shadows. The scene tests wait for objects
 * to pop in unless they mean to catch one in motion, and they carry an object without lifting,
 * because a match takes effect on arrival.
 */
#include "scenes/learning/match_puzzle.h"

#include <gtest/gtest.h>

#include <set>

#include "support/rig.h"

namespace sparkle::test {
namespace {

using namespace learning;

// Keeps its own record of what each slot has shown and checks every draw against it. The seeds are
// fixed, so a failure can be repeated.
TEST(MatchRound, ItemsDifferAndASlotRepeatsOnlyOnceItHasRunOut) {
  int earlyRestarts = 0;
  for (unsigned seed = 0; seed < 50; ++seed) {
    SeededRandom random(seed);
    MatchRound rounds;
    std::array<std::set<int>, MatchRound::kSlots> shown;
    for (int round = 0; round < 50; ++round) {
      const auto items = rounds.draw(random);
      std::set<int> earlier;
      for (int slot = 0; slot < MatchRound::kSlots; ++slot) {
        // A slot may show neither what it has shown already nor what an earlier slot took this
        // round. If that bars all items, its record starts again.
        std::set<int> barred = shown[slot];
        barred.insert(earlier.begin(), earlier.end());
        if (barred.size() == MatchRound::kItems) {
          // Counts restarts that come early: a slot has one item left, say, but an earlier slot of
          // this round holds it. The check at the end makes sure that this case really came up.
          earlyRestarts += shown[slot].size() < MatchRound::kItems;
          shown[slot].clear();
        }
        ASSERT_TRUE(1 <= items[slot] && items[slot] <= MatchRound::kItems);
        ASSERT_TRUE(earlier.insert(items[slot]).second);
        ASSERT_TRUE(shown[slot].insert(items[slot]).second);
      }
    }
  }
  EXPECT_GT(earlyRestarts, 0) << "no slot was ever left without an allowed item";
}

class Matching : public testing::Test {
 protected:
  Matching() { rig.open(SceneId::kMatchPuzzle); }

  const MatchPuzzle::Slot& slot(int index) const {
    return dynamic_cast<MatchPuzzle&>(rig.screen()).slots()[index];
  }
  // Leaves the object in the hand, so a test can look before the lift.
  void carry(int object, int shadow) {
    rig.press(slot(object).object->position());
    rig.move(slot(shadow).shadow->position());
  }

  Rig rig;
};

TEST_F(Matching, OpeningRecordsTheLevel) { EXPECT_EQ(rig.settings.get("Unlock_4"), 104); }

TEST_F(Matching, NoObjectWaitsBelowItsShadowOrOnAnother) {
  // The places are drawn anew at each opening, so one opening would prove little.
  for (int opening = 0; opening < 20; ++opening) {
    rig.open(SceneId::kMatchPuzzle);
    std::set<float> columns;
    for (int i = 0; i < MatchRound::kSlots; ++i) {
      EXPECT_NE(slot(i).object->position().x, slot(i).shadow->position().x);
      EXPECT_TRUE(columns.insert(slot(i).object->position().x).second);
    }
  }
}

TEST_F(Matching, OnlyItsOwnShadowTakesAnObjectAndKeepsIt) {
  rig.wait(0.5s);
  const Vec2 home = slot(0).object->position();
  carry(0, 1);
  rig.lift();
  rig.wait(0.5s);
  EXPECT_EQ(slot(0).object->position(), home);
  EXPECT_TRUE(slot(1).shadow->picture().starts_with("P_Shadow"));

  carry(0, 0);
  // The match happens before the lift: the shadow takes over the object's picture and the object
  // itself becomes invisible.
  EXPECT_EQ(slot(0).shadow->picture(), slot(0).object->picture());
  EXPECT_EQ(slot(0).object->opacity(), 0);
  rig.lift();
  rig.press(slot(0).shadow->position());
  EXPECT_EQ(rig.scene().DragTarget, kNothingHeld);
}

TEST_F(Matching, AnObjectCaughtWhilePoppingInOrGlidingHomeStaysInTheHandAtFullSize) {
  const Sprite& object = *slot(2).object;
  // At 0.1 s the object is still growing. Being caught must bring it to its full scale of 0.5, not
  // freeze it halfway.
  rig.wait(0.1s);
  rig.press(object.position());
  rig.move({600, 320});
  rig.lift();
  rig.wait(0.1s);
  EXPECT_EQ(object.scale(), Scale(0.5f));

  // Caught again on its way home. The wait of a second shows that the glide no longer pulls it out
  // of the hand.
  rig.press(object.position());
  rig.move({100, 320});
  rig.wait(1s);
  EXPECT_NEAR((object.position() - Vec2{100, 320}).length(), 0, 0.01);
}

TEST_F(Matching, TheNextRoundComesASecondAfterTheLastMatchAndInputHalfASecondLater) {
  rig.wait(0.5s);
  const int firstItem = slot(0).item;
  for (int i = 0; i < MatchRound::kSlots; ++i) {
    carry(i, i);
    rig.lift();
  }
  // The old round still stands at 0.95 s and the new one at 1.05 s; input is off at 1.45 s and on
  // at 1.55 s.
  rig.wait(0.95s);
  EXPECT_EQ(slot(0).item, firstItem);
  rig.wait(0.1s);
  EXPECT_NE(slot(0).item, firstItem);
  rig.wait(0.4s);
  EXPECT_FALSE(rig.scene().takesTouches() || rig.scene().takesKeys());
  rig.wait(0.1s);
  EXPECT_TRUE(rig.scene().takesKeys());
}

}  // namespace
}  // namespace sparkle::test
