/*
 * Checks the guest room's picture puzzle, its lamp and its clock. The puzzle is read back as a
 * grid of piece numbers worked out from the sprites' positions, so shuffles and swaps can be
 * compared as plain lists. Clock parts cannot be found by picture alone, because a part and its
 * target look the same, so they are told apart by where they stand. Tests open the scene anew for
 * the puzzle, or play ahead to the clock and wait for touches.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "scenes/puzzles/guest_room/steps.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair::guest_room;

// The number of the piece on each cell, row by row; 0 where there is none.
using Grid = std::vector<int>;

class GuestPuzzle : public testing::Test {
 protected:
  void openJigsaw() {
    rig.open(SceneId::kGuestPuzzle);
    rig.wait(0.1s);
  }
  void openClock() {
    playTo(rig, SceneId::kGuestPuzzle, kPlaceClockParts);
    rig.timeUntilTouches();
  }

  // Cells count from 0, three to a row, from the top left. Cell 5 is column 2 of row 1: x is 366 +
  // 404 = 770 and y is 434 - 119 = 315.
  static Vec2 cell(int index) { return {366.f + index % 3 * 202, 434.f - index / 3 * 119}; }
  Grid grid() const {
    // Starts with nine zeros. A piece counts for a cell when it is within 2 units of the centre,
    // so one still moving or lying elsewhere leaves its cell at 0.
    Grid pieces(9);
    for (int piece = 1; piece <= 9; ++piece) {
      const Vec2 position = rig.sprite(numbered("PuzzlePart_", piece)).position();
      for (int i = 0; i < 9; ++i) {
        if ((position - cell(i)).length() < 2) pieces[i] = piece;
      }
    }
    return pieces;
  }
  // The clock's parts and their targets share their pictures.
  const Sprite* spriteAt(std::string_view picture, Vec2 point) const {
    // Returns null when nothing with this picture stands exactly at the point, which tests use to
    // show that a place is empty.
    const Sprite* found = nullptr;
    rig.screen().visitAll([&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && sprite->picture() == picture && sprite->position() == point) found = sprite;
    });
    return found;
  }

  RepairRig rig;
};

TEST_F(GuestPuzzle, EachOfTheNineShufflesFillsTheGridWithNoPieceAtHome) {
  std::set<Grid> shuffles;
  // The shuffle is random, so the scene is reopened until nine different ones have come up. The
  // limit of 200 keeps a missing shuffle from looping for ever.
  for (int i = 0; i < 200 && shuffles.size() < 9; ++i) {
    openJigsaw();
    shuffles.insert(grid());
  }
  EXPECT_EQ(shuffles.size(), 9u);
  for (const Grid& shuffle : shuffles) {
    // Piece numbers start at 1 and cells at 0, so piece i + 1 is at home on cell i. Piece 5 on
    // cell 4 would fail.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(shuffle[i] != 0 && shuffle[i] != i + 1) << i;
  }
}

TEST_F(GuestPuzzle, APieceSwapsWithTheOneItIsDroppedOnAndOtherwiseGoesBack) {
  openJigsaw();
  Grid expected = grid();
  // Columns are 202 apart and rows 119, so an offset of 90 and 50 is still within the piece's own
  // cell. The second drop is outside the grid. Both must change nothing.
  rig.carry(cell(4), cell(4) + Vec2{90, 50});
  rig.carry(cell(4), {60, 60});
  EXPECT_EQ(grid(), expected);

  // A drop near the cell's corner still counts as that cell, so the pieces trade places.
  rig.carry(cell(4), cell(8) + Vec2{-90, 50});
  std::swap(expected[4], expected[8]);
  EXPECT_EQ(grid(), expected);

  rig.tap(cell(8));
  EXPECT_EQ(grid(), expected) << "a tap must not repeat the last swap";
}

TEST_F(GuestPuzzle, TheSolvedPictureIsShownOffBeforeTheLampTakesItsTurn) {
  openJigsaw();
  rig.tap("Watch.png");
  // Carrying pieces home in order never disturbs a solved cell, as the displaced piece goes to a
  // later one. The puzzle may be solved before the last turn, so the stage is checked each time.
  for (int i = 0; i < 9 && rig.stage() == kSwapPieces; ++i) {
    rig.carry(numbered("PuzzlePart_", i + 1), cell(i));
  }
  EXPECT_TRUE(rig.shows("PuzzleBox.png"));
  EXPECT_TRUE(rig.shows("Picter_Frem_02.png"));
  EXPECT_FALSE(rig.shows("PuzzlePart_1.png"));
  EXPECT_EQ(rig.timeUntilTouches(), 3.5);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 1);
  EXPECT_EQ(rig.sprite("PuzzleBox.png").scale(), Scale{0});

  // The clock was tapped before the puzzle was solved and is tapped again now. It must wait both
  // times, because the lamp comes first.
  rig.tap("Watch.png");
  EXPECT_EQ(rig.stage(), kTapLamp);
  rig.tap("Lamp_Off.png");
  EXPECT_TRUE(rig.shows("LampPopup.png"));
  EXPECT_FALSE(rig.shows("Handd.png"));
}

TEST_F(GuestPuzzle, AClockPartShowsItsOutlineWhileHeldAndSticksOnlyThere) {
  openClock();
  const Vec2 slot{1000, 290};
  const Sprite* target = spriteAt("BigRound.png", {568, 320});
  ASSERT_TRUE(target);
  rig.press(slot);
  rig.move({568, 460});  // The second hand's place.
  // The outline shows at opacity 100 while the part is held, even over another part's place. It
  // falls to 0 after a miss and rises to 255 when the part is fitted.
  EXPECT_EQ(target->opacity(), 100);
  rig.lift();
  rig.wait(0.1s);
  EXPECT_EQ(target->opacity(), 0);
  EXPECT_TRUE(spriteAt("BigRound.png", slot));

  rig.carry(slot, target->position());
  rig.wait(0.1s);
  EXPECT_EQ(target->opacity(), 255);
  EXPECT_FALSE(spriteAt("BigRound.png", slot));
}

TEST_F(GuestPuzzle, TheClockRunsOnceItsFourthPartIsIn) {
  playTo(rig, SceneId::kGuestPuzzle, kTapClock);
  rig.timeUntilTouches();
  EXPECT_TRUE(rig.shows("Lamp_On.png"));
  rig.tap("Watch.png");
  EXPECT_EQ(rig.timeUntilTouches(), 1.75);
  // The four heights are the parts' slots in the panel. One drop point serves for each of them,
  // and the step must hold until the fourth is in.
  for (const float y : {168.f, 290.f, 350.f, 480.f}) {
    EXPECT_EQ(rig.stage(), kPlaceClockParts);
    rig.carry({1000, y}, {568, 320});
  }
  EXPECT_NEAR(rig.timeUntil([&] { return rig.stage() == BalloonState; }), 2, 0.06);
  EXPECT_FALSE(rig.shows("BigWatch.png"));
  rig.wait(5s);
  // Five seconds after the clock view has closed, the hands on the room's clock must have turned
  // by these angles.
  EXPECT_NEAR(rig.sprite("Minute.png").rotation(), 30, 1);
  EXPECT_NEAR(rig.sprite("Second.png").rotation(), 60, 1);
}

}  // namespace
}  // namespace sparkle::test
