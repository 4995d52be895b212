// The dog's yard and the dog house, and what the pets' rooms have in common.
#include "scenes/mechanics/cleaning/scoop_stage.h"
#include "scenes/mechanics/cleaning/wall_stages.h"
#include "scenes/pets/dog/decor_pages.h"
#include "support/cleaning_fixture.h"
#include "support/scene_names.h"

namespace sparkle::test {
namespace {

constexpr Vec2 kScooperHome{1085, 240};
constexpr Vec2 kBinMouth{224, 150};

class Dog : public Cleaning {
 protected:
  const Items& piles() const { return stage<ScoopStage>().pieces(); }
  Sprite& scooper() const { return stage<ScoopStage>().tool(); }
  // The blade works 100 to the left of the finger and 110 below it, so the finger has to go that
  // much further for the blade to reach the point.
  void bladeTo(Vec2 point) { rig.move(point + Vec2{100, 110}); }
  void scoop(std::size_t pile) { bladeTo(piles()[pile].sprite.position()); }

  const dog::DecorStage::Decoration& decoration(std::size_t index) const {
    return stage<dog::DecorStage>().decorations()[index];
  }
  void place(std::size_t index) {
    const Vec2 target = decoration(index).DecorTarget.position();
    rig.carry(decoration(index).DecorThumb.position(), target);
  }
};

TEST_F(Dog, OneDragScoopsAllFivePilesAndOnlyTheLiftEndsIt) {
  rig.open(SceneId::kDogView);
  // Input has to be seen off first; otherwise the 1.5 s until it returns would be measured from
  // the wrong moment.
  ASSERT_TRUE(rig.waitUntil([&] { return !inputIsOn(); }));
  EXPECT_TRUE(comesAfter(1.5s, inputIsOn));
  rig.press(kScooperHome);
  Numbers codes;
  for (std::size_t pile = 0; pile < 5; ++pile) {
    // Piles are marked one at a time, counted from 1, while the index here runs from 0.
    EXPECT_EQ(marked(piles()), Numbers{static_cast<int>(pile) + 1});
    codes.push_back(scene().DragTarget);
    scoop(pile);
    codes.push_back(scene().DragTarget);
    bladeTo(kBinMouth);
  }
  // Each pile adds two codes, one before it is scooped and one with it on the blade: 102 and 103
  // for the first, 110 and 1111 for the last. The finger is never lifted in between.
  EXPECT_EQ(codes, (Numbers{102, 103, 104, 105, 106, 107, 108, 109, 110, 1111}));

  // With all five piles in the bin, one more small move and a second of waiting must not end the
  // stage; only the lift does.
  bladeTo(kBinMouth + Vec2{1, 0});
  rig.wait(1s);
  EXPECT_EQ(rig.timesPlayed("pop_up_close.mp3"), 5);
  for (const Item& pile : piles()) EXPECT_EQ(pile.sprite.z(), Dustbin::kInsideZ);
  EXPECT_EQ(scene().SceneStage, 1111);

  rig.lift();
  EXPECT_EQ(scene().SceneStage, 1);
  EXPECT_TRUE(comesAfter(0.75s, inputIsOn));
  EXPECT_EQ(scene().SceneStage, 2);
}

TEST_F(Dog, TheScooperTakesOnlyThePileWhoseTurnItIsAndKeepsItWhenLetGo) {
  playTo(rig, SceneId::kDogInnerView, 102);
  rig.press(kScooperHome);
  // The first pile's turn has not been served, so the second stays on the ground and passing over
  // the bin advances nothing.
  scoop(1);
  bladeTo(kBinMouth);
  EXPECT_EQ(scene().SceneStage, 102);

  scoop(0);
  // The scooper is full now, so it must not take a second pile before it has been emptied.
  scoop(1);
  EXPECT_TRUE(piles()[1].sprite.isVisible());
  rig.lift();
  EXPECT_EQ(scooper().position(), kScooperHome);
  // Sprites are found by picture, so getting the scooper itself shows that it wears the loaded
  // picture even after it was let go.
  EXPECT_EQ(&rig.sprite("PooDust2.png"), &scooper());
  EXPECT_TRUE(scooper().hasActions());
  EXPECT_FALSE(handShows());

  rig.press(kScooperHome);
  // Picking the scooper up again resumes with the pile still on it, at code 103 and not 102, so
  // the bin is the next place to go.
  EXPECT_EQ(scene().DragTarget, 103);
  EXPECT_TRUE(handShows());
  bladeTo(kBinMouth);
  EXPECT_EQ(&rig.sprite("PooDust.png"), &scooper());
}

TEST_F(Dog, TheScrubbedKennelStaysInPlaceAndBecomesTheDoor) {
  constexpr Vec2 kDoor{670, 380};
  playToTool(SceneId::kDogView, StageTowel);
  takeTool();
  workAt(kDoor, 260);
  EXPECT_FALSE(stage<WholeWallStage>().StrokeHintHand.sprite().isVisible());
  EXPECT_EQ(starsOf("Complt.plist"), (Points{{660, 476}}));
  // The dirt must still be at full opacity while the finger is down; it is hidden only after the
  // lift.
  EXPECT_EQ(rig.sprite("D_WallDirt_2.png").opacity(), 255);

  const int cheers = rig.timesPlayed("cheer_star.mp3");
  rig.lift();
  // Tapped while input is off, so this must not open the door early.
  rig.tap(kDoor);
  EXPECT_TRUE(comesAfter(2.25s, inputIsOn));
  EXPECT_FALSE(rig.sprite("D_WallDirt_2.png").isVisible());
  EXPECT_FALSE(rig.sprite("D_WallDirt_3.png").isVisible());
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), cheers + 1);

  // A tap beside the door leaves the stage at 9; the tap on the door moves it to 10 and leads into
  // the house.
  rig.tap({300, 380});
  EXPECT_EQ(scene().SceneStage, 9);
  rig.tap(kDoor);
  EXPECT_EQ(scene().SceneStage, 10);
  rig.wait(1.1s);
  EXPECT_EQ(rig.screen().id(), SceneId::kDogInnerView);
}

TEST_F(Dog, TheSmallStainsOfTheHouseGoWithItsWall) {
  playToTool(SceneId::kDogInnerView, StageTowel);
  takeTool();
  workAt({564, 386}, 260);
  rig.lift();
  ASSERT_TRUE(rig.waitUntil([&] { return scene().SceneStage != StageTowel.stage; }));
  // The stage number changes first, so one more frame is run before the stains are looked at.
  rig.step();
  for (const char* stain : {"D_WallDirt_2.png", "D_WallDirt_3.png", "D_WallDirt_4.png"}) {
    EXPECT_FALSE(rig.sprite(stain).isVisible()) << stain;
  }
}

// Some litter and cobwebs of the yard, the house and the aquarium's room lie at the edges of the
// screen. A marker is whole but for the tips of its rays.
TEST(PetRooms, TheirMarkersAndCobwebsAreWholeOnEveryScreen) {
  for (const Size window :
       {Size{1136, 640}, Size{1280, 800}, Size{2400, 1080}, Size{1024, 768}, Size{2048, 1536}}) {
    for (const SceneId id : {SceneId::kDogView, SceneId::kDogInnerView, SceneId::kAquariumView}) {
      SCOPED_TRACE(::testing::Message()
                   << nameOf(id) << " at " << window.width << "x" << window.height);
      Rig rig({.window = window});
      rig.open(id);
      rig.scene().visitAll([&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite) return;
        const bool isMarker = sprite->picture() == "BlueHint.png";
        if (!isMarker && !sprite->picture().starts_with("Spinder_")) return;
        // The box is taken through the node's whole transform, so scaling and placing by its
        // parents count too.
        Rect box = node.toScene()(Rect::of(node.size()));
        // A marker loses a tenth of its width on each side: one 100 wide is checked by its middle
        // 80. Cobwebs are checked in full.
        const float tips = isMarker ? box.width() * 0.1f : 0;
        box = {box.left + tips, box.bottom + tips, box.right - tips, box.top - tips};
        // Cutting the box to the window leaves its size unchanged only if no part lies outside, so
        // comparing the sizes is enough.
        const Rect inside = box.overlap(Rect::of(window));
        EXPECT_TRUE(inside.width() == box.width() && inside.height() == box.height())
            << sprite->picture() << " about " << box.centre().x << ", " << box.centre().y;
      });
    }
  }
}

TEST_F(Dog, AThumbFitsOnlyItsOwnPlaceAndOtherwiseGoesHome) {
  playTo(rig, SceneId::kDogInnerView, 10);
  EXPECT_EQ(rig.sprite("D_WallDirt_2.png").opacity(), 0);
  const auto& lamp = decoration(1);
  rig.press({975, 446});
  EXPECT_EQ(scene().DragTarget, 97);
  EXPECT_TRUE(lamp.DecorTarget.isVisible());
  // The lamp is dropped on the place of decoration 0, so its own place is hidden again and its
  // thumb returns to where it was.
  rig.move(decoration(0).DecorTarget.position());
  rig.lift();
  EXPECT_FALSE(lamp.DecorTarget.isVisible());
  EXPECT_EQ(rig.sprite("DecThumb_7.png").position(), (Vec2{975, 465}));

  rig.wait(3s);
  rig.press({975, 102});
  EXPECT_EQ(scene().DragTarget, 910);
  // This drop is on the right place, which the two bursts of stars confirm. Pressing there
  // afterwards holds nothing, so a placed decoration cannot be picked up again.
  rig.move({538, 620});
  rig.lift();
  rig.step();
  EXPECT_EQ(starsOf("Untitled18.plist"), (Points{{358, 592}, {724, 588}}));
  rig.press({538, 620});
  EXPECT_EQ(scene().DragTarget, kNothingHeld);
}

TEST_F(Dog, TheLevelIsRecordedBeforeTheBalloonsAndEndsOnceWithoutACheer) {
  playTo(rig, SceneId::kDogInnerView, 11);
  for (std::size_t index = 0; index < 5; ++index) place(index);
  EXPECT_TRUE(comesAfter(1s + kStep, heard("cheer_star.mp3")));
  // The level is stored while no balloon is visible yet, so leaving during the balloons does not
  // lose it.
  EXPECT_TRUE(comesAfter(2s, [&] { return rig.settings.get("Unlock_18") == 118; }));
  EXPECT_FALSE(scene().balloons()->anyVisible());

  // The last balloon is popped so late that the balloons' own time runs out during the fade.
  const int cheers = rig.timesPlayed("cheer_star.mp3");
  ASSERT_TRUE(rig.waitUntil(inputIsOn));
  rig.wait(Balloons::kAllGone - 0.3s);
  // All balloons are hidden and one is put back, stopped in mid screen, so that tapping it pops
  // the last one at a known time and place.
  for (Sprite* balloon : scene().balloons()->sprites()) balloon->hide();
  Sprite& last = *scene().balloons()->sprites().front();
  last.stopActions();
  last.setPosition({568, 320});
  last.show();
  rig.tap(last.position());
  EXPECT_EQ(scene().SceneStage, LevelDoneState);
  rig.java.calls.clear();
  // Covers both the fade and the moment 0.3 s after the tap when the balloons' own time is up, so
  // a second ending would have had time to happen.
  rig.wait(3s);
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
  // A second level select would have asked for the banner.
  EXPECT_TRUE(rig.java.calls.empty());
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), cheers);
}

}  // namespace
}  // namespace sparkle::test
