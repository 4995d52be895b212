/*
 * Taps the category tiles and checks the bounce before the puzzle opens, the ad request, and which
 * of two quick inputs wins.
 */
#include <gtest/gtest.h>

#include "scenes/learning/match_puzzle.h"
#include "support/rig.h"

namespace sparkle::test {
namespace {

using namespace learning;

TEST(PuzzleLevel, ATileBouncesAsksForAnAdAndOpensItsCategory) {
  Rig rig;
  // Raised once per tile, so the order of the tiles must be that of the categories: the first
  // gives P_Object1, the sixth P_Object6.
  int category = 0;
  for (const char* tile : {"01_Fruit.png", "02_Vagetrable.png", "03_Food.png", "04_Toy.png",
                           "05_Animal.png", "06_Bird.png"}) {
    rig.open(SceneId::kPuzzleLevel);
    rig.java.calls.clear();
    rig.tap(tile);
    rig.wait(0.35s);
    // The bounce still holds the screen at 0.35 s; the puzzle is there by 0.45 s.
    ASSERT_EQ(rig.screen().id(), SceneId::kPuzzleLevel);
    rig.wait(0.1s);

    const auto& slot = dynamic_cast<MatchPuzzle&>(rig.screen()).slots()[0];
    EXPECT_TRUE(slot.object->picture().starts_with("P_Object" + std::to_string(++category)));
    EXPECT_EQ(rig.java.calls, Lines{"interstitialAd"});
  }
}

TEST(PuzzleLevel, OfTwoTilesTappedTogetherTheFirstWins) {
  Rig rig;
  rig.open(SceneId::kPuzzleLevel);
  for (const char* tile : {"06_Bird.png", "03_Food.png"}) {
    rig.press(centreOf(rig.sprite(tile)));
    rig.lift();
  }
  rig.wait(0.5s);
  EXPECT_EQ(rig.app.game().CATEGORY, 6);
}

TEST(PuzzleLevel, TheBackKeyLeavesAtOnceEvenDuringABounce) {
  Rig rig;
  rig.open(SceneId::kPuzzleLevel);
  rig.tap("06_Bird.png");
  rig.pressBack();
  rig.step();
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
  // Opening the puzzle would have recorded 104 here, so 0 shows that the tapped tile was dropped.
  EXPECT_EQ(rig.settings.get("Unlock_4"), 0);
}

}  // namespace
}  // namespace sparkle::test
