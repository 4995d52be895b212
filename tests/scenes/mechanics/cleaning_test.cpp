// The cleaning stages, seen in the rooms, at the design size.
#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/swipe_stage.h"
#include "scenes/rooms/bag_episode.h"
#include "scenes/rooms/room.h"
#include "support/cleaning_fixture.h"

namespace sparkle::test {
namespace {

using namespace cleaning::rooms;

// A drop point clear of the targets: a piece let go here goes back to its place.
constexpr Vec2 kNowhere{700, 630};
// Matches a bin standing at x 225, as in the bedroom.
constexpr Vec2 kLeftBinMouth{224, 140};

TEST_F(Cleaning, EachRoomKeepsItsOwnPaceAroundTheGarbage) {
  struct Case {
    SceneId room;
    Seconds binSlide;
    float binX, parkedX;
    Seconds brushArrives;
    bool brushCanBeCaught;
  };
  for (const Case& c : {Case{SceneId::kBedRoom, 0.75s, 225, -225, 1.75s, false},
                        Case{SceneId::kBathView, 0.5s, 970, 1500, 1.25s, true},
                        Case{SceneId::kHallRoomView, 0.75s, 530, -530, 1.75s, true},
                        Case{SceneId::kKitchenView, 0.5s, 970, 1500, 1.25s, true},
                        Case{SceneId::kToyView, 0.75s, 225, -225, 1.75s, true},
                        Case{SceneId::kGardenView, 0.5s, 970, 1500, 1.25s, true},
                        Case{SceneId::kGuestRoom, 0.75s, 225, -225, 1.75s, true},
                        Case{SceneId::kDrawingRoom, 0.75s, 225, -225, 1.75s, false},
                        Case{SceneId::kLivingRoom, 0.75s, 225, -225, 1.75s, false}}) {
    SCOPED_TRACE(static_cast<int>(c.room));
    rig.open(c.room);
    EXPECT_TRUE(comesAfter(c.binSlide, inputIsOn));
    const Sprite& bin = rig.sprite("DustbinUp.png");
    EXPECT_EQ(bin.position(), (Vec2{c.binX, 102}));

    // Follows the marker, as a player would. Markers count from 1, hence the minus one for the
    // index. After a throw the loop waits for a new marker or for the stage to end, since at(0)
    // would throw on an empty list.
    while (scene().SceneStage == StageGarbage) {
      carry(marked(stage<CarryStage>().pieces()).at(0) - 1, {c.binX, 140});
      rig.waitUntil([&] {
        return scene().SceneStage != StageGarbage || !marked(stage<CarryStage>().pieces()).empty();
      });
    }
    EXPECT_FALSE(inputIsOn());
    const auto cheer = heard("cheer_star.mp3");
    // The delays run one after another. In the bedroom input returns at 0.5 s, the cheer sounds at
    // 1 s, the bin leaves at 2.5 s and the hand shows at 4.25 s.
    EXPECT_TRUE(comesAfter(0.5s, inputIsOn)) << "the last piece lands";
    EXPECT_TRUE(comesAfter(0.5s, cheer));
    EXPECT_TRUE(comesAfter(1.5s, [&] { return bin.position().x != c.binX; }));
    // Read while the brush is still on its way: input that is on at this point is what lets a
    // player catch it in some rooms.
    EXPECT_EQ(inputIsOn(), c.brushCanBeCaught);
    EXPECT_TRUE(comesAfter(c.brushArrives, handShows));
    EXPECT_EQ(bin.position().x, c.parkedX);
  }
}

TEST_F(Cleaning, APieceGoesHomeUnlessItReachesTheBinAndMarkersFollowTheCount) {
  playTo(rig, SceneId::kBedRoom, StageGarbage);
  const Items& garbage = stage<CarryStage>().pieces();
  const Sprite& fourth = garbage[3].sprite;
  EXPECT_EQ(marked(garbage), Numbers{1});

  rig.press(fourth.position());
  rig.move({600, 400});
  EXPECT_EQ(scene().DragTarget, 4);
  // A held piece hangs 70 above the finger, so that the finger does not hide it.
  EXPECT_EQ(fourth.position(), (Vec2{600, 470}));
  EXPECT_TRUE(handShows());
  // The hint hand must pass behind the front of the bin.
  EXPECT_LT(hand().z(), rig.sprite("DustbinDown.png").z());
  rig.lift();
  EXPECT_EQ(fourth.position(), (Vec2{628, 44}));
  EXPECT_FALSE(handShows());
  // The piece that was dropped short keeps a marker of its own beside the regular one.
  EXPECT_EQ(marked(garbage), (Numbers{1, 4}));

  carry(3, kLeftBinMouth);
  rig.press(fourth.position());
  EXPECT_EQ(scene().DragTarget, kNothingHeld) << "a piece in flight cannot be taken";
  rig.lift();
  EXPECT_TRUE(comesAfter(0.3s, heard("pop_up_close.mp3")));
  EXPECT_TRUE(comesAfter(0.2s, [&] { return fourth.z() == Dustbin::kInsideZ; }));
  // The piece in the bin loses its marker, and as one piece is now in, the second gets one:
  // markers are handed out by count, not by which piece was thrown.
  EXPECT_TRUE(comesAfter(0.5s, [&] { return marked(garbage) == Numbers{1, 2}; }));
  rig.step();
  EXPECT_EQ(fourth.scale(), Scale{0});
}

TEST_F(Cleaning, PiecesThrownInQuickSuccessionEndTheStageOnce) {
  playTo(rig, SceneId::kBedRoom, StageGarbage);
  // No waiting between the throws, so several pieces are in flight together. Their landings must
  // still end the stage a single time, with one cheer.
  for (std::size_t index = 0; index < 19; ++index) carry(index, kLeftBinMouth);
  ASSERT_TRUE(rig.waitUntil(handShows));
  EXPECT_EQ(scene().SceneStage, StageFloorDirt.stage);
  EXPECT_EQ(rig.timesPlayed("cheer_star.mp3"), 1);
}

TEST_F(Cleaning, ABrushCaughtOnItsWayInStaysInTheHand) {
  playTo(rig, SceneId::kBathView, StageFloorDirt.stage);
  const Sprite& brush = stage<RubStage>().tool();
  const Sprite& spot = stage<RubStage>().items()[0].sprite;
  // Waits until the brush has come into the screen but the stage has not yet shown its hand, which
  // is the short time in which it can be caught early.
  ASSERT_TRUE(rig.waitUntil([&] { return brush.position().x < 1120; }));
  ASSERT_FALSE(handShows());
  takeTool();
  workAt(spot.position(), 100);
  EXPECT_TRUE(handShows()) << "the stage has been armed meanwhile";
  // If the slide were still running it would draw the brush back towards its place at the right.
  EXPECT_LT(brush.position().x, 200);
  // One step of opacity for each of the 100 moves: 255 - 100.
  EXPECT_EQ(spot.opacity(), 155);
}

TEST_F(Cleaning, EachToolArrivesInItsOwnTimeAndCannotBeTakenBefore) {
  struct Case {
    ToolCodes codes;
    Seconds arrives;
    Vec2 working, hand;
  };
  rig.open(SceneId::kHallRoomView);
  for (const Case& c : {Case{StageFloorWater, 1.75s, {1030, 300}, {1040, 380}},
                        Case{StageWebs, 1.75s, {1060, 125}, {1060, 232}},
                        Case{StageSpray, 1.5s, {1040, 145}, {1050, 310}},
                        Case{StageTowel, 1.75s, {1040, 145}, {1050, 300}}}) {
    SCOPED_TRACE(c.codes.stage);
    // Stops as soon as the stage begins, because the arrival time is measured from there.
    ASSERT_TRUE(Driver(rig).playUntil([&] { return scene().SceneStage == c.codes.stage; }));
    EXPECT_TRUE(comesAfter(c.arrives, inputIsOn));
    EXPECT_EQ(stage<ToolStage>().tool().position(), c.working);
    EXPECT_EQ(hand().position(), c.hand);
    takeTool();
    EXPECT_EQ(scene().DragTarget, c.codes.drag);
    // Puts the tool back before the driver goes on to the next stage.
    rig.lift();
  }
}

// A tool and its hand are laid out apart; the hand keeps its distance evenly, so that on a window
// of another shape its fingertip stands where it does on the design screen, as the pictures keep
// their size. The towel's fingertip rests on it.
TEST(ToolHand, TheFingertipKeepsItsPlaceOnTheToolInAnyWindow) {
  struct Case {
    ToolCodes codes;
    // The gap between the bottom of the hand and the top of the tool, in design units; a negative
    // value means that they overlap.
    float fingertipOverTool;
  };
  for (const Size window : {kDesignSize, Size{1280, 800}, Size{2400, 1080}, Size{2048, 1536}}) {
    SCOPED_TRACE(window.width);
    Rig rig({.window = window});
    for (const Case& c : {Case{StageSpray, 6.4f}, Case{StageTowel, -6}}) {
      SCOPED_TRACE(c.codes.stage);
      playTo(rig, SceneId::kBedRoom, c.codes.stage);
      auto& scene = dynamic_cast<CleaningScene&>(rig.scene());
      ASSERT_TRUE(rig.waitUntil([&] { return scene.hand.sprite().isVisible(); }));
      const Rect hand = scene.hand.sprite().box();
      const Rect tool = dynamic_cast<ToolStage&>(scene.stage()).tool().box();
      // Turns window pixels back into design units: at a MinScale of 1.8 a gap of 11.52 pixels
      // counts as 6.4.
      const float unit = scene.layout().MinScale;
      EXPECT_NEAR((hand.bottom - tool.top) / unit, c.fingertipOverTool, 1);
      EXPECT_NEAR((hand.centre().x - tool.centre().x) / unit, 10, 1);
    }
  }
}

TEST_F(Cleaning, SpotsAreRubbedOneAtATimeEachWithItsOwnMeter) {
  playToTool(SceneId::kBedRoom, StageFloorDirt);
  const Items& spots = stage<RubStage>().items();
  takeTool();
  EXPECT_EQ(scene().DragTarget, 33);
  // The third spot is not due yet, so rubbing it neither fades it nor starts the sound.
  workAt(spots[2].sprite.position(), 3);
  EXPECT_EQ(spots[2].sprite.opacity(), 255);
  EXPECT_FALSE(isScrubbing());

  workAt(spots[0].sprite.position(), 100);
  EXPECT_TRUE(isScrubbing());
  rig.lift();
  EXPECT_FALSE(isScrubbing());
  EXPECT_TRUE(handShows());
  // The spot's marker shows only while the brush is in the hand; after the lift the hint hand
  // takes its place.
  EXPECT_EQ(marked(spots), Numbers{});

  takeTool();
  EXPECT_EQ(marked(spots), Numbers{1});
  // Together with the first 100 this makes 253 hits, and 253 / 255 is 99.2 percent. The next hit,
  // the 254th, finishes the spot.
  workAt(spots[0].sprite.position(), 153);
  EXPECT_NEAR(scene().meter.percentage(), 99.2, 0.1);
  EXPECT_EQ(scene().SceneStage, 3);
  workAt(spots[0].sprite.position());
  EXPECT_EQ(scene().SceneStage, 331);
  // The held brush takes on the code of the new stage without being put down, and the meter starts
  // again from 0 for the next spot.
  EXPECT_EQ(scene().DragTarget, 331);
  EXPECT_EQ(marked(spots), Numbers{2});
  EXPECT_TRUE(scene().meter.isVisible());
  EXPECT_EQ(scene().meter.percentage(), 0);

  workAt(spots[0].sprite.position());
  EXPECT_EQ(starsOf("Untitled14.plist"), (Points{{175, 40}}));
  // A further hit on the finished spot takes nothing more away: it stays at 255 - 254 = 1.
  EXPECT_EQ(spots[0].sprite.opacity(), 1);
  EXPECT_FALSE(isScrubbing());
  rig.lift();
  takeTool();
  EXPECT_EQ(scene().DragTarget, 331);
}

TEST_F(Cleaning, TheLastSpotIsFinishedOnceAndItsStageEndsOnlyOnTheLift) {
  playTo(rig, SceneId::kBedRoom, 334);
  const Sprite& brush = stage<RubStage>().tool();
  // Earlier spots have burst on the way here, so the count is compared with this starting value.
  const int bursts = rig.timesPlayed("particle.mp3");
  takeTool();
  // More hits than the 254 a spot needs; the surplus must not finish it twice.
  workAt({1040, 54}, 300);
  EXPECT_EQ(rig.timesPlayed("particle.mp3"), bursts + 1);
  EXPECT_FALSE(scene().meter.isVisible());
  EXPECT_FALSE(isScrubbing()) << "the spot has gone out of reach";
  EXPECT_EQ(scene().SceneStage, 334);

  const auto cheer = heard("cheer_star.mp3");
  // The last spot changes no stage while the brush is held. Putting it down ends the stage, sends
  // the brush off to the right and clears the remaining trace of opacity.
  rig.lift();
  EXPECT_EQ(scene().SceneStage, StageFloorWater.stage);
  EXPECT_TRUE(comesAfter(1.75s, inputIsOn));
  EXPECT_TRUE(cheer());
  EXPECT_EQ(brush.position(), (Vec2{1830, 300}));
  EXPECT_EQ(rig.sprite("FloorDirt_1.png").opacity(), 0);
}

TEST_F(Cleaning, TheGardensMudTrailAndLeavesAreWorkedWhereTheyShow) {
  constexpr Vec2 kThickestMud{402, 276};
  playTo(rig, SceneId::kGardenView, 335);
  const Vec2 marker = centreOf(stage<RubStage>().items()[5].ItemHint);
  EXPECT_NEAR(marker.x, kThickestMud.x, 1);
  EXPECT_NEAR(marker.y, kThickestMud.y, 1);
  takeTool();
  workAt(kThickestMud, 255);
  EXPECT_EQ(starsOf("Untitled14.plist"), Points{kThickestMud});
  rig.lift();

  ASSERT_TRUE(rig.waitUntil(handShows));
  takeTool();
  // The probe lies 60 left of the finger and 160 below it, and the particles 30 to the right of
  // the probe. This one move wipes the leaf once, from 255 to 254.
  rig.move({500, 570});
  EXPECT_EQ(scene().FingerProbe.position(), (Vec2{440, 410}));
  EXPECT_EQ(scene().TowelParticle.position(), (Vec2{470, 410}));
  EXPECT_EQ(rig.sprite("G_Leaf_1.png").opacity(), 254);
}

// A tool's tip is far from the finger, so these depend on the sizes of the pictures.
TEST_F(Cleaning, WebsAndStainsByTheEdgeAreReachedWithTheFingerStillOnTheScreen) {
  constexpr float kFingerRoom = 40;
  struct Case {
    SceneId room;
    ToolCodes codes;
  };
  for (const Case& c : {Case{SceneId::kGardenView, StageWebs}, Case{SceneId::kToyView, StageSpray},
                        Case{SceneId::kKitchenView, StageSpray}}) {
    SCOPED_TRACE(static_cast<int>(c.room));
    playToTool(c.room, c.codes);
    const ToolStage& work = stage<ToolStage>();
    const Rect comfortable = Rect::of(kDesignSize).grown(-kFingerRoom);
    takeTool();
    // The limit keeps a target that cannot be reached from looping for ever; the check after the
    // loop then reports it.
    for (int stroke = 0; stroke < 50 && work.nextTarget(); ++stroke) {
      // Finds the finger position that would put the tip on the target, then holds it 40 inside
      // the screen. With a tip 160 below the finger, a target at y 500 asks for 660, gets 600, and
      // the tip stops at 440; the pictures must be large enough to meet all the same.
      const Vec2 finger = comfortable.clamp(work.nextTarget()->position() - work.tip().offset);
      workAt(finger + work.tip().offset);
    }
    EXPECT_FALSE(work.nextTarget());
    rig.lift();
  }
}

// Webs are marked together and may be taken in any order. The fifth stroke removes the marker, the
// sixth still sounds, and the seventh finds nothing; the stars appear once.
TEST_F(Cleaning, AWebGoesInFiveStrokesAndTakesASixth) {
  playToTool(SceneId::kBedRoom, StageWebs);
  const Items& webs = stage<SwipeStage>().webs();
  const Vec2 second{167, 364};
  takeTool();
  workAt(second, 4);
  EXPECT_EQ(marked(webs), (Numbers{1, 2, 3, 4, 5, 6, 7}));
  workAt(second);
  EXPECT_EQ(marked(webs), (Numbers{1, 3, 4, 5, 6, 7}));
  workAt(second);
  EXPECT_TRUE(isScrubbing());
  workAt(second);
  EXPECT_FALSE(isScrubbing());
  EXPECT_EQ(starsOf("Untitled17.plist"), Points{second});
  EXPECT_FALSE(scene().meter.isVisible());
}

TEST_F(Cleaning, TheSprayWetsOneStainAMoveInSilenceAndTheTowelTakesTheDropAlong) {
  // Two stains in one place.
  static constexpr ItemRow kStains[] = {{400, 400}, {410, 400}};
  // A copy, so that the shared bedroom layout keeps its own stains.
  RoomLayout layout = BedRoom;
  layout.stains.rows = kStains;
  rig.open(createScene<Room>(rig.app.game(), layout));
  ASSERT_TRUE(Driver(rig).playToStage(StageSpray.stage));
  // Kept now, because nextTarget moves on to the second drop as soon as this one is wet.
  const Node& firstDrop = *stage<ToolStage>().nextTarget();

  takeTool();
  const Lines soundsBefore = rig.audio.played;
  // This point touches both stains, 5 away from each, yet one move wets just the first.
  workAt({405, 400});
  EXPECT_EQ(firstDrop.opacity(), 255);
  const Node* secondDrop = stage<ToolStage>().nextTarget();
  ASSERT_TRUE(secondDrop);
  EXPECT_EQ(secondDrop->opacity(), 0);
  rig.wait(0.1s);
  EXPECT_GT(rig.sprite("SprayCluch.png").rotation(), 5);
  workAt({405, 400});
  EXPECT_EQ(rig.audio.played, soundsBefore);
  rig.lift();

  ASSERT_TRUE(rig.waitUntil(inputIsOn));
  takeTool();
  // The towel needs the usual 254 hits and also works on one stain at a time: the first drop fades
  // along with its stain to 1 while the second stays at 255.
  workAt({405, 400}, 254);
  EXPECT_EQ(scene().SceneStage, 771);
  EXPECT_EQ(firstDrop.opacity(), 1);
  EXPECT_EQ(secondDrop->opacity(), 255);
}

TEST_F(Cleaning, AnObjectStandsUprightInTheHandAndFitsOnlyItsOwnOutline) {
  playTo(rig, SceneId::kBedRoom, StagePutAway);
  EXPECT_EQ(marked(stage<CarryStage>().pieces()), (Numbers{1, 2, 3}));
  const Sprite& object = piece(2).sprite;
  const Sprite& outline = rig.sprite("B_ShadowObj_3.png");

  rig.press(object.position());
  // In the hand the object takes its upright picture and its outline appears. Dropped anywhere
  // else it gets back its first picture and place, and the outline hides again.
  rig.move({640, 310});
  EXPECT_EQ(scene().DragTarget, 883);
  EXPECT_EQ(object.picture(), "B_SetObj_3.png");
  EXPECT_TRUE(outline.isVisible());
  rig.lift();
  EXPECT_EQ(object.picture(), "B_Object_3.png");
  EXPECT_EQ(object.position(), (Vec2{990, 176}));
  EXPECT_FALSE(outline.isVisible());

  // Close to the outline is enough; the object then settles exactly on it and can no longer be
  // taken.
  carry(2, {40, 150});
  EXPECT_EQ(object.picture(), "B_SetObj_3.png");
  EXPECT_EQ(object.position(), outline.position());
  rig.press(object.position());
  EXPECT_EQ(scene().DragTarget, kNothingHeld);
}

TEST_F(Cleaning, TheBathroomMarksItsObjectsOneAtATimeAndPointsAtItsExitFromBelow) {
  playTo(rig, SceneId::kBathView, StagePutAway);
  const auto& objects = stage<CarryStage>();
  const auto putAway = [&](std::size_t index) { carry(index, objects.targetOf(index).position()); };
  EXPECT_EQ(marked(objects.pieces()), Numbers{1});
  putAway(2);
  // The third object went first, so the first keeps its marker and the count of one adds the
  // second.
  EXPECT_TRUE(comesAfter(0.5s, [&] { return marked(objects.pieces()) == Numbers{1, 2}; }));

  putAway(0);
  putAway(1);
  EXPECT_TRUE(comesAfter(2s, handShows));
  // The exit hand is mirrored so that it points upwards, and its height a moment later is checked
  // while it moves.
  EXPECT_TRUE(hand().isFlippedY());
  rig.wait(0.25s);
  EXPECT_NEAR(hand().position().y, 381, 1);
}

TEST_F(Cleaning, TheBrokenThingLeadsOnOnlyAtTheEnd) {
  playTo(rig, SceneId::kBedRoom, StagePutAway);
  rig.tap("Mirror.png");
  EXPECT_FALSE(rig.director.isReplacingScene());

  ASSERT_TRUE(Driver(rig).playToStage(StageExit));
  // Static, so the lambda can reach it without a capture; it is cleared because a static keeps its
  // contents when the test is repeated in one run.
  static std::vector<SceneId> built;
  built.clear();
  // Records which scene is asked for and puts an empty screen in its place. Two quick taps must
  // ask for one scene.
  rig.app.game().createScene = [](SceneId id, Game& game) {
    built.push_back(id);
    return createScene<Screen>(game, id);
  };
  rig.tap("Mirror.png");
  rig.tap("Mirror.png");
  EXPECT_FALSE(handShows());
  EXPECT_TRUE(comesAfter(1s, [&] { return !rig.activity(); }));
  EXPECT_EQ(built, std::vector{SceneId::kBedPuzzle});
}

TEST_F(Cleaning, ARoomWithoutObjectsGoesFromTheTowelToItsExit) {
  rig.open(SceneId::kGardenView);
  ASSERT_TRUE(Driver(rig).playUntil([&] { return scene().SceneStage == StageExit; }));
  EXPECT_TRUE(comesAfter(1.75s, inputIsOn));
  EXPECT_TRUE(handShows());
  EXPECT_EQ(rig.sprite("Towel.png").position(), (Vec2{1840, 145}));
  EXPECT_EQ(rig.sprite("G_WallDirt_2.png").opacity(), 0);
}

// A scene of just the stages that a test gives it, and one to end on.
class Bench final : public CleaningScene {
 public:
  // A closing stage that does nothing, so the last stage under test has one to lead on to.
  static constexpr int kOver = 99;

  // The stages are added from inside the constructor, in the order in which the callback adds
  // them, and the closing stage comes last.
  Bench(Game& game, const std::function<void(CleaningScene&)>& addStages)
      : CleaningScene(game, {.id = SceneId::kBedRoom}, 10) {
    addStages(*this);
    addStage<ScriptedStage>(kOver, [] {});
  }
};

TEST_F(Cleaning, AWholeWallIsWipedThroughItsFirstStainWithoutACheer) {
  static constexpr ItemRow kStains[] = {{.at = {400, 400}, .drop = Stretched{800, 500}},
                                        {200, 500}};
  static constexpr Stretched kBursts[] = {{232, 400}, {940, 400}};
  // The wall needs the scene, which exists only once the callback runs, so it is built there and
  // handed to both stages; spray and towel then work on the same stains.
  std::optional<Wall> wall;
  rig.open(createScene<Bench>(rig.app.game(), [&](CleaningScene& bench) {
    Family family = kWallStains.of(kStains);
    family.hintsAtDrops = true;
    wall.emplace(bench, family);
    bench.addStage<SprayStage>(StageSpray, *wall, SprayBottle);
    bench.addStage<WholeWallStage>(StageTowel, *wall, Towel,
                                   WholeWall{{175, 380}, {980, 380}, 1s, 0.5s, kBursts});
  }));
  // With hintsAtDrops the marker stands on the drop, not on the stain at {400, 400}.
  EXPECT_EQ(centreOf(wall->stains[0].ItemHint), (Vec2{800, 500}));
  ASSERT_TRUE(Driver(rig).playToStage(StageTowel.stage));
  const Sprite& strokeHand = stage<WholeWallStage>().StrokeHintHand.sprite();
  const auto cheer = heard("cheer_star.mp3");

  takeTool();
  EXPECT_TRUE(strokeHand.isVisible());
  // Wiping at the second stain has no effect, as the whole wall is worked through the first.
  workAt({200, 500}, 5);
  EXPECT_EQ(wall->WaterDrop(1).opacity(), 255);
  // Finishing the first stain clears the other drop too and sets off both bursts.
  workAt({400, 400}, 260);
  EXPECT_FALSE(strokeHand.isVisible());
  EXPECT_EQ(starsOf("Complt.plist"), (Points{{232, 400}, {940, 400}}));
  EXPECT_EQ(wall->WaterDrop(1).opacity(), 0);
  EXPECT_EQ(wall->stains[0].sprite.position(), (Vec2{400, 400}));

  rig.lift();
  rig.wait(1s);
  EXPECT_EQ(scene().SceneStage, Bench::kOver);
  EXPECT_EQ(wall->stains[1].sprite.opacity(), 255);
  EXPECT_FALSE(cheer());
}

TEST_F(Cleaning, TheBagComesForwardIsPackedAndGoesBack) {
  // Things so small that none lies over another.
  for (int k = 1; k <= 14; ++k) rig.assets.pictures[numbered("BagObj_", k)] = {20, 20};
  for (const char* half : {"Bag_Close_Part.png", "Bag_Back_Part.png", "Bag_Front_Part.png"}) {
    rig.assets.pictures[half] = {440, 400};
  }
  rig.open(createScene<Bench>(rig.app.game(), addBagEpisode));
  scene().HandMoveCall();
  const Sprite& closed = rig.sprite("Bag_Close_Part.png");
  const Sprite& front = rig.sprite("Bag_Front_Part.png");
  constexpr Vec2 kClasp{458, 194}, kMouth{458, 260};

  rig.tap(closed.position());
  EXPECT_TRUE(comesAfter(0.5s, inputIsOn));
  // The closed bag comes forward to where the open one will appear, so that opening it causes no
  // jump.
  EXPECT_EQ(closed.box().centre(), front.box().centre());
  rig.tap(kClasp);
  EXPECT_TRUE(front.isVisible() && !closed.isVisible());
  const Items& things = stage<CarryStage>().pieces();
  EXPECT_TRUE(comesAfter(0.5s, [&] { return marked(things) == Numbers{1}; }));

  carry(4, kNowhere);
  EXPECT_EQ(things[4].sprite.position(), (Vec2{189, 456}));
  carry(4, kMouth);
  // On arrival the thing still lies over the bag. A quarter of a second later it sits between the
  // back and front halves and so looks as if it were inside.
  EXPECT_GT(things[4].sprite.z(), front.z());
  EXPECT_TRUE(comesAfter(0.25s, [&] { return things[4].sprite.z() < front.z(); }));
  EXPECT_GT(things[4].sprite.z(), rig.sprite("Bag_Back_Part.png").z());
  // This takes in the thing already packed; the check on its position below shows that it stays
  // where it is.
  for (std::size_t index = 0; index < things.size(); ++index) carry(index, kMouth);

  rig.wait(1s);
  EXPECT_EQ(things[4].sprite.position(), (Vec2{450, 250}));
  rig.tap(kClasp);
  EXPECT_EQ(scene().SceneStage, StageBagFull) << "it cannot be closed during the cheer";
  EXPECT_TRUE(comesAfter(1.75s, handShows));
  rig.tap(kClasp);
  // Closing hides the open bag with its contents and turns input off until the bag has gone back.
  EXPECT_FALSE(inputIsOn() || front.isVisible() || things[4].sprite.isVisible());
  EXPECT_TRUE(comesAfter(1s, [&] { return closed.position() == Vec2{576, 182}; }));
  EXPECT_TRUE(closed.isVisible());
}

TEST_F(Cleaning, TheGuitarWaitsForTheBagAndKeepsTheHand) {
  playTo(rig, SceneId::kDrawingRoom, StageBagClosed);
  rig.tap("Gitar_Broken.png");
  EXPECT_FALSE(rig.director.isReplacingScene());

  ASSERT_TRUE(Driver(rig).playToStage(13));
  rig.tap("Gitar_Broken.png");
  EXPECT_TRUE(rig.director.isReplacingScene());
  EXPECT_EQ(scene().SceneStage, 14);
  // Unlike the bedroom's mirror, which hides the hand when tapped, the guitar leaves it showing
  // while the scene changes.
  EXPECT_TRUE(handShows());
}

}  // namespace
}  // namespace sparkle::test
