/*
 * Plays the letter puzzle by dragging parts and checks snapping, the cheer between letters and the
 * ending after Z. The later tests walk through the whole letter table and check its geometry:
 * thumbnails must not touch, must lie inside the panel in several window shapes, and parts laid on
 * their targets must cover the outline. Letters are reached by playing up to them, and a test goes
 * on once the scene takes keys again.
 */
#include "scenes/learning/alphabet_puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/driver.h"

namespace sparkle::test {
namespace {

using namespace learning;

class Alphabet : public testing::Test {
 protected:
  // Stages count from 1, so 'A' gives 1 and 'Z' gives 26. Waiting for the keys skips the
  // presentation of the letter.
  void playToLetter(char letter) {
    playTo(rig, SceneId::kAlphabetPuzzle, letter - 'A' + 1);
    rig.waitUntil([&] { return rig.scene().takesKeys(); });
  }
  const auto& parts() const { return dynamic_cast<AlphabetPuzzle&>(rig.screen()).parts(); }
  // Emptying the sounds first leaves just those made by placing parts. Parts already in place are
  // skipped, as they can no longer be picked up.
  void finishLetter() {
    rig.audio.played.clear();
    for (const auto& part : parts()) {
      if (!part.isMissing()) continue;
      rig.carry(part.PartThumb->position(), part.PartTarget->position());
    }
  }

  Rig rig;
};

TEST_F(Alphabet, APartSnapsOnlyToItsOwnPlaceAndStaysThere) {
  playToLetter('A');
  const Sprite& thumb = *parts()[1].PartThumb;
  // The second part waits here as a thumbnail. In the hand it takes its large picture, and when
  // let go away from its target it gets the thumbnail and its old place back.
  rig.press({950, 325});
  rig.move({396, 280});
  EXPECT_EQ(thumb.picture(), "A_Part_1_2.png");
  rig.lift();
  EXPECT_EQ(thumb.picture(), "A_ThmbPart_1_2.png");
  EXPECT_EQ(thumb.position(), (Vec2{950, 325}));

  rig.press({950, 325});
  // Twenty off on both axes, about 28 in all, is still near enough: the part settles exactly on
  // {292, 322}, and the next press no longer moves it.
  rig.move({292 + 20, 322 - 20});
  rig.lift();
  rig.press({292, 322});
  rig.move({700, 100});
  EXPECT_EQ(thumb.picture(), "A_Part_1_2.png");
  EXPECT_EQ(thumb.position(), (Vec2{292, 322}));
}

TEST_F(Alphabet, AFinishedLetterIsShownAndCheeredBeforeTheNext) {
  playToLetter('A');
  finishLetter();
  // Two sounds for each of the letter's three parts.
  EXPECT_EQ(rig.audio.played.size(), 6u) << "a click and a praise for each part";
  // Measured from the last part: no cheer at 0.4 s, cheer and finished object by 2.4 s, the next
  // outline by 2.6 s while touches are still off, and touches on by 2.75 s.
  rig.wait(0.4s);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 0);
  rig.wait(2s);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 1);
  EXPECT_TRUE(rig.sprite("A_Object_1.png").isVisible());
  EXPECT_EQ(rig.sprite("A_Spelling_1.png").scale(), Scale(0.6f));
  rig.wait(0.2s);
  EXPECT_TRUE(rig.sprite("A_Shadow_2.png").isVisible());
  EXPECT_FALSE(rig.scene().takesTouches());
  rig.wait(0.15s);
  EXPECT_TRUE(rig.scene().takesTouches());
}

// After the last letter the balloons come first. They are left unpopped here, so the level ends by
// their running out.
TEST_F(Alphabet, ZIsCheeredAndRecordedOnlyAfterTheBalloons) {
  playToLetter('Z');
  finishLetter();
  rig.wait(5s);
  EXPECT_EQ(rig.stage(), BalloonState);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 0);
  EXPECT_EQ(rig.settings.get("Unlock_3"), 0);
  ASSERT_TRUE(rig.waitUntil([&] { return rig.settings.get("Unlock_3") == 103; }));
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 1);
}

TEST_F(Alphabet, NoThumbnailTouchesAnother) {
  Driver driver(rig);
  rig.open(SceneId::kAlphabetPuzzle);
  // The stage number runs beside the table and starts at 1. The parts on show belong to the
  // current letter, so each letter has to be played to before it is measured.
  for (int number = 1; const Letter& letter : LetterPointTable) {
    ASSERT_TRUE(driver.playToStage(number++));
    rig.waitUntil([&] { return rig.scene().takesKeys(); });
    for (int i = 0; i < letter.parts; ++i) {
      const Sprite& thumb = *parts()[i].PartThumb;
      // Looking only at earlier parts compares each pair once and no part with itself.
      for (int j = 0; j < i; ++j)
        EXPECT_FALSE(thumb.meets(*parts()[j].PartThumb)) << thumb.picture();
    }
  }
}

TEST(AlphabetPanel, EveryThumbnailWaitsInsideThePanelsFrameOnEveryScreen) {
  for (const Size window : {Size{1136, 640}, Size{1280, 800}, Size{1920, 1080}, Size{2400, 1080},
                            Size{1024, 768}, Size{2048, 1536}}) {
    Rig rig({.window = window});
    Driver driver(rig);
    rig.open(SceneId::kAlphabetPuzzle);
    const Rect panel = sceneBox(rig.sprite("AlphabetPanel.png"));
    // In the 392 wide picture the painted board lies inside its wooden frame, 38 in from the left
    // and 28 from the right, 32 down from the top and 38 up from the foot of the picture.
    const float unit = panel.width() / 392;
    // The margins scale with the drawn panel: at 196 wide the unit is 0.5 and the left margin 19.
    // The width's unit serves for the height too, which relies on the picture being scaled evenly.
    const Rect sky{panel.left + 38 * unit, panel.bottom + 38 * unit, panel.right - 28 * unit,
                   panel.top - 32 * unit};
    // Taken once per window and read again for each letter, so the screen has to keep the same
    // container while letters change.
    const auto& parts = dynamic_cast<AlphabetPuzzle&>(rig.screen()).parts();
    for (int number = 1; const Letter& letter : LetterPointTable) {
      ASSERT_TRUE(driver.playToStage(number++));
      rig.waitUntil([&] { return rig.scene().takesKeys(); });
      for (int i = 0; i < letter.parts; ++i) {
        const Rect thumb = sceneBox(*parts[i].PartThumb);
        // The overlap is as wide as the thumbnail only if no part of it sticks out at either side.
        EXPECT_EQ(thumb.overlap(sky).width(), thumb.width())
            << parts[i].PartThumb->picture() << " at " << window.width << "x" << window.height;
        EXPECT_EQ(thumb.overlap(sky).height(), thumb.height()) << parts[i].PartThumb->picture();
      }
    }
  }
}

// The pictures are cut by a script with its own copy of the targets.
TEST_F(Alphabet, PartsOnTheirTargetsTileTheOutline) {
  const auto lay = [&](const std::string& picture, Uniform centre) {
    return &rig.screen().add({.picture = picture, .at = centre, .scale = 0.6f});
  };
  for (int number = 1; const Letter& letter : LetterPointTable) {
    const Sprite* outline = lay(numbered("A_Shadow_", number), {382, 360});
    // The number is raised here, after the outline's name was built from it; swapping the two
    // statements would pair parts with the next letter's outline.
    const std::string family = "A_Part_" + std::to_string(number++) + "_";
    std::vector<const Sprite*> laid;
    for (int i = 0; i < letter.parts; ++i) {
      laid.push_back(lay(numbered(family, i + 1), letter.targets[i]));
    }

    int misfits = 0;
    // Samples 70 columns by 59 rows, 4130 points; 24 misfits are about 0.6 percent of them.
    for (float x = 144; x < 630; x += 7) {
      for (float y = 160; y < 570; y += 7) {
        const auto covers = [&](const Sprite* sprite) { return strengthAt(*sprite, {x, y}) > 127; };
        // Inside the outline exactly one part must cover the point, outside it none. Gaps,
        // overlaps and parts sticking out therefore all count.
        misfits += std::ranges::count_if(laid, covers) != covers(outline);
      }
    }
    EXPECT_LE(misfits, 24) << outline->picture() << ": more than the odd pixel on a cut";
  }
}

}  // namespace
}  // namespace sparkle::test
