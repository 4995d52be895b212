// The shared mechanics on a bare puzzle, for what the puzzles' own tests do not show.
#include <gtest/gtest.h>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/mechanics/repair/tap_animation.h"
#include "scenes/mechanics/repair/tap_in_order.h"
#include "scenes/mechanics/repair/thumb_placement.h"
#include "scenes/mechanics/repair/welder_tool.h"
#include "scenes/mechanics/repair/wire_pairing.h"
#include "support/repair_rig.h"

namespace sparkle::test {
namespace {

using namespace repair;

// Its one task notes which steps are presented.
struct Workbench final : RepairPuzzle {
  struct Notes final : RepairTask {
    using RepairTask::RepairTask;
    // Keeps only the number of the step, so a test can compare the whole list: {2, 3} shows the
    // order and also that neither step was presented twice on the way.
    void ToolTrue(int step) override { presented.push_back(step); }
    std::vector<int> presented;
  };

  explicit Workbench(Game& game) : RepairPuzzle(game, puzzleTraits(SceneId::kBedPuzzle, 7), {}) {}
  void start() override { SceneStage = 1; }

  using RepairPuzzle::frame_;
  // Built from frame_, which belongs to the base class and so already exists when this member is
  // constructed.
  Notes notes{frame_};
};

class Repair : public testing::Test, protected RepairRig {
 protected:
  // The four pictures must be known before the scene opens. The sounds of the opening are dropped,
  // so that timesPlayed counts only what a test itself causes.
  Repair() {
    for (const auto picture : {"a", "b", "c", "d"}) assets.pictures[picture] = {40, 40};
    open(createScene<Workbench>(app.game()));
    audio.played.clear();
  }
  // Runs after each test body, so a logged error fails a test that never looks at the log.
  ~Repair() override { EXPECT_EQ(log.errors, Lines{}); }

  // The cast is to a reference, so it throws if another scene is open instead of giving a null
  // pointer.
  RepairFrame& frame() { return dynamic_cast<Workbench&>(scene()).frame_; }
  const std::vector<int>& presented() { return dynamic_cast<Workbench&>(scene()).notes.presented; }
  Sprite& put(std::string_view picture, Uniform at) { return scene().add({picture, at}); }
  void bringIn(PanelItem& item) { wait(item.ToolPanelSlide()); }

  static constexpr Uniform kSlot{1000, 300};
};

TEST_F(Repair, APiecePickedInItsSlideStaysWhereItIsPlacedAndTheNextStepStillComes) {
  static constexpr Piece kPieces[] = {{"a", "b", kSlot, Uniform{300, 300}}};
  ThumbPlacement pieces(frame(), {.firstCode = 5, .parking = {50, 0}}, kPieces);
  bool isDone = false;
  frame().proceed(2, slideInOneByOne(pieces.thumbs, 0s));
  pieces.offer([&] { isDone = true; });
  // Short enough that the thumb is still sliding in when it is picked. The slide must neither
  // carry the placed piece off nor lose step 2.
  wait(0.2s);
  carry("a", {300, 300});
  wait(1s);
  EXPECT_TRUE(isDone);
  EXPECT_EQ(sprite("b").position(), (Vec2{300, 300}));
  EXPECT_EQ(presented(), std::vector{2});
}

TEST_F(Repair, AHandedOutItemGoesBackIntoItsThumbUnlessItReachesItsMark) {
  Tool thumb(frame(), {.panel = {"a", kSlot}, .grip = {.z = 40}, .staysInPanel = true});
  Sprite& item = put("c", kSlot);
  Sprite& mark = put("d", {300, 300});
  bringIn(thumb);
  // The mark lies at {300, 300} but the resting place is {310, 320}, so the position checked at
  // the end tells snapping into place from merely staying where the finger let go.
  handOut(thumb, {&item, &mark, "b", Uniform{310, 320}}, {.code = 4});

  // This drop is 300 units from the mark, so the thumb gets its own picture back and both the item
  // and the mark are hidden again.
  carry("a", {600, 300});
  EXPECT_EQ(thumb.sprite().picture(), "a");
  EXPECT_FALSE(item.isVisible() || mark.isVisible());

  take("a");
  EXPECT_TRUE(item.isVisible() && mark.isVisible() && shows("b"));
  move({300, 300});
  lift();
  EXPECT_TRUE(item.isVisible() && !mark.isVisible() && shows("b"));
  EXPECT_EQ(item.position(), (Vec2{310, 320}));
  EXPECT_EQ(item.z(), 0);
}

// So that the pick shows it in the same frame, even where it is a large picture.
TEST_F(Repair, AToolHasThePictureThatItIsHeldByLoadedBeforeItCanBePicked) {
  Tool tool(frame(), {.panel = {"a", kSlot}, .grip = {.picture = "b"}});
  EXPECT_TRUE(assets.asked.contains("b"));
  // Changing the grip asks for nothing by itself; the new picture is requested only when the step
  // is armed.
  tool.grip.picture = "c";
  EXPECT_FALSE(assets.asked.contains("c"));
  tool.ArmingStep();
  EXPECT_TRUE(assets.asked.contains("c"));
}

TEST_F(Repair, TheWelderClosesOneCrackAtATimeInFiveHitsEach) {
  WelderTool welder(frame(), welderAt(kSlot, 40));
  // Both cracks lie at one point, so the rubbing touches both and only the welder's own order can
  // keep the second one whole.
  Sprite& first = put("a", {300, 300});
  Sprite& second = put("b", {300, 300});
  bringIn(welder);
  weld(welder, {.code = 3, .cracks = {{&first}, {&second}}, .done = frame().thenAdvance(2, 0s)});
  const auto sparks = [&] { return shows("VelderAnim_1.png") || shows("VelderAnim_2.png"); };

  take("Velder.png");
  rubAt({390, 220}, 5);
  EXPECT_EQ(std::pair(first.opacity(), second.opacity()), std::pair(0, 255));
  EXPECT_TRUE(sparks() && !audio.looping.empty());
  lift();
  EXPECT_FALSE(sparks() || !audio.looping.empty());
  // One crack is still open, so lifting stops the sparks and the sound but does not advance the
  // stage.
  EXPECT_EQ(stage(), 1);

  take("Velder.png");
  rubAt({390, 220}, 1 + 5);  // One hit clears the closed crack away.
  lift();
  EXPECT_EQ(stage(), 2);
  EXPECT_EQ(timesPlayed("particle.mp3"), 2);
}

TEST_F(Repair, AHammerComesOutDrivesItsNailInAndGoesBack) {
  static constexpr std::string_view kFrames[] = {"c", "d"};
  static constexpr float kSwing[] = {-5, -10};
  TapTool hammer(frame(), {.panel = {"a", kSlot}, .inUse = Prop{"b", kSlot}},
                 {.fastenerFrames = kFrames, .swing = kSwing});
  Sprite& nail = put("c", {300, 300});
  bringIn(hammer);
  hammer.offerFromPanel();
  tap("a");
  hammer.offerAt({&nail, Uniform{400, 300}, 0.25s, pointDown(Uniform{400, 400})});
  // The same 0.25 s that was given to offerAt: touches stay off until the hammer has arrived.
  EXPECT_EQ(timeUntilTouches(), 0.25);

  tap(Vec2{400, 300});
  EXPECT_LT(hammer.inHand().rotation(), -4);
  // The predicate needs exactly these two steps, so a repeated step 2 would keep it from ever
  // coming true.
  EXPECT_EQ(timeUntil([&] { return presented() == std::vector{2, 3}; }), 3);
  EXPECT_EQ(nail.picture(), "d");
  EXPECT_EQ(timesPlayed(kKnock), 1 + 5);
  wait(hammer.goBack());
  EXPECT_TRUE(shows("a") && !shows("b"));
}

TEST_F(Repair, ThumbsAnswerOnlyInTheirTurn) {
  // A deque leaves the first tool at its address when the second is added, which a vector does not
  // promise.
  std::deque<Tool> thumbs;
  bringIn(thumbs.emplace_back(frame(), ToolSpec{.panel = {"a", kSlot}}));
  bringIn(thumbs.emplace_back(frame(), ToolSpec{.panel = {"b", Uniform{1000, 200}}}));
  TapInOrder(thumbs, [&](std::size_t thumb) { flyTo(thumbs[thumb], Uniform{300, 300}, 0.2f); });

  // The second thumb is tapped before its turn, and the stage must not move.
  tap("b");
  EXPECT_EQ(stage(), 1);
  tap("a");
  // The flight itself takes 0.2 s, but touches return only after 0.5 s.
  EXPECT_EQ(timeUntilTouches(), 0.5);
  EXPECT_EQ(sprite("a").position(), (Vec2{300, 300}));
  tap("a");
  EXPECT_EQ(stage(), 2);
  tap("b");
  EXPECT_EQ(timeUntil([&] { return presented() == std::vector{3}; }), 0.5);
}

TEST_F(Repair, WiresJoinPairByPairFromEitherEnd) {
  WirePairing wires(frame());
  wires.open();
  const auto pull = [&](Vec2 from, Vec2 to) {
    press(from);
    move(to);
    lift();
  };
  // The same pull succeeds further down, once the first pair is joined, so only the order can be
  // what refuses it here.
  pull({504, 346}, {604, 268});  // Not this pair's turn.
  pull({500, 418}, {800, 500});
  EXPECT_EQ(stage(), 10);

  // This pair is pulled from right to left and the next two from left to right, which covers both
  // ends.
  pull({610, 192}, {500, 418});
  EXPECT_EQ(scene().DragTarget, 100);
  EXPECT_EQ(timeUntilTouches(), 1);
  // Opacities are not negative, so a sum of 0 means that both loose ends are gone. The ends of one
  // pair carry different numbers, 1 on the left and 3 on the right.
  EXPECT_EQ(sprite("LBroken_1.png").opacity() + sprite("RBroken_3.png").opacity(), 0);
  EXPECT_TRUE(shows("Connected_3.png") && !shows("Connected_1.png"));

  pull({504, 346}, {604, 268});
  // Called only to let the time pass until the next pull can be taken; its result is not needed.
  timeUntilTouches();
  pull({504, 274}, {596, 368});
  EXPECT_EQ(timeUntil([&] { return presented() == std::vector{33}; }), 1.5);
  EXPECT_EQ(timesPlayed("cheer_star.mp3"), 1);
}

}  // namespace
}  // namespace sparkle::test
