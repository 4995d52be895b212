/*
 * Takes the broken bench from dirty to mended, driven by step numbers: ToolTrue starts the work of
 * a step, and a callback at the end of that work moves the frame on to the next. The towel's
 * rubbing leads to the glue, the tube goes over three cracks one tap at a time, and then three
 * parts are dragged into place. The work happens on the enlarged bench in view_, and the bench in
 * the room gets its mended picture when that view closes.
 */
#include "scenes/puzzles/garden/bench.h"

#include <optional>

#include "scenes/mechanics/repair/glue_drop.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/puzzles/garden/props.h"
#include "scenes/puzzles/garden/steps.h"

namespace sparkle::repair::garden {
namespace {

// Pictures in the close-up are drawn at half size. An opacity of 0 is for the glue marks, which
// lie ready on the bench and are faded in by a tap.
constexpr Prop enlarged(std::string_view picture, Uniform at, int z, int opacity = kOpaque) {
  return {.picture = picture, .at = at, .scale = 0.5f, .z = z, .opacity = opacity};
}

constexpr Uniform kBench{394, 264};
constexpr Prop kRoomBench = onBackground("Broken_Banch.png", {610, 130});
constexpr ChildProp kRoomShadow{.picture = "Banch_Shadow.png", .at = {256, 30}, .z = -1};
constexpr Prop BigBenchShadow = enlarged("BanchShadow.png", {390, 154}, 31);
constexpr Prop kBigBench = enlarged("BrokenBanch.png", kBench, 32);
constexpr Prop kDirt = enlarged("banch_Dirt.png", kBench, 34);
constexpr Hint kWiping = sweep(Uniform{175, 485}, 678, 0.75s);
constexpr Uniform kWipedSparkle{394, 358};

// ---- Glue ----

constexpr Uniform kTubeAtFirstCrack{596, 478};
constexpr Seconds kSqueeze = 0.25s;
constexpr Seconds kFlight = 0.5s;

// What a tap on the tube does: it is drawn along the crack, and flies on to the next.
struct Crack {
  Prop mark;
  Uniform hand;
  Uniform strokeEnd;
  // Empty for the last crack, after which the tube waits at strokeEnd until putGlueBack takes it
  // home.
  std::optional<Uniform> next{};
};
constexpr Crack kCracks[] = {
    {.mark = enlarged("Glue_02.png", {488, 360}, 34, 0),
     .hand = {574, 580},
     .strokeEnd = {540, 388},
     .next = Uniform{668, 482}},
    {.mark = enlarged("Glue_01.png", {620, 360}, 34, 0),
     .hand = {656, 574},
     .strokeEnd = {714, 392},
     .next = Uniform{736, 320}},
    {.mark = enlarged("Glue_03.png", {680, 240}, 34, 0),
     .hand = {682, 376},
     .strokeEnd = {774, 310}},
};

// ---- Parts ----

constexpr Piece kParts[] = {
    {"B_Part_1.png", "BenchPart_1.png", Uniform{1000, 500}, Uniform{556.001f, 389.502f}},
    {"B_Part_2.png", "BenchPart_2.png", Uniform{1000, 360}, Uniform{556.001f, 342.002f}},
    {"B_Part_3.png", "BenchPart_3.png", Uniform{1000, 200}, Uniform{680.001f, 186.001f}},
};
// The last part and the last crack. The slats before it share the other two cracks.
constexpr std::size_t kLeg = 2;
// firstCode has the value of kPlaceBenchParts, the step in which the parts are offered, so
// renumbering the steps touches this line as well.
constexpr PieceStyle kPartStyle{.firstCode = 9,
                                .grip = {.scale = 0.5f, .z = 40, .tip = Tip{.scale = 0.4f}},
                                .targetScale = 0.6f,
                                .pulsesAfterMiss = true,
                                .waitingOpacity = kPartWaiting,
                                .placedOpacity = kPartPlaced};

constexpr std::string_view kMendedPicture = "Full_Banch.png";

constexpr std::string_view kMendedRoomBench = "Banch.png";

}  // namespace

// Members are built in the order the class declares them, not in the order of this list. view_
// must therefore stay declared ahead of BigBench, BenchGlueMark and BenchDirt, which are added to
// it here.
Bench::Bench(RepairFrame& frame)
    : RepairTask(frame),
      RoomBench(scene_.add(kRoomBench)),
      view_(scene_, "BenchBG.png", {BigBenchShadow}),
      BigBench(view_.add(kBigBench)),
      BenchGlueMark{&view_.add(kCracks[0].mark), &view_.add(kCracks[1].mark),
                    &view_.add(kCracks[2].mark)},
      BenchDirt(view_.add(kDirt)),
      tools_(frame),
      BenchPart(frame, kPartStyle, kParts) {
  scene_.addTo(RoomBench, kRoomShadow);
  scene_.preload(kMendedPicture);
  scene_.preload(kMendedRoomBench);
}

void Bench::ToolTrue(int step) {
  switch (step) {
    case kStart: return TeleView();
    case kTakeGlue: return offerGlue();
    case kGlueFirstCrack:
    case kGlueSecondCrack:
    // Steps 4, 5 and 6 become the indexes 0, 1 and 2 into kCracks, which holds only while the
    // three steps are consecutive.
    case kGlueThirdCrack: return offerCrack(step - kGlueFirstCrack);
    case kGlued: return putGlueBack();
    case kBenchToolsLeave: return sendToolsAway();
    case kPlaceBenchParts: return bringParts();
    case kTapHammock: return close();
  }
}

// Sets up the wiping as well, since ToolTrue has no case for kWipeBench.
void Bench::TeleView() {
  view_.open();
  frame_.proceed(kWipeBench);
  tools_.comeIn();
  rub(tools_.towel, {.code = kWipeBench,
                     .surface = &BenchDirt,
                     .hint = kWiping,
                     .sparkles = {kWipedSparkle},
                     .done = [this] { frame_.proceed(kTakeGlue, 0s); }});
}

void Bench::offerGlue() {
  tools_.turnToGlue();
  frame_.onTap(tools_.GlueTube.sprite(), [this] {
    tools_.GlueTube.ToolPick();
    moveTube(moveTo(kFlight, scene_.at(kTubeAtFirstCrack)));
  });
}

void Bench::offerCrack(std::size_t index) {
  const Crack& crack = kCracks[index];
  frame_.HandMoveCall(pointDown(crack.hand));
  frame_.onTap(tools_.GlueTube.sprite(), [this, &crack, mark = BenchGlueMark[index]] {
    mark->run(fadeTo(kSqueeze, kOpaque));
    const Action stroke = moveTo(kSqueeze, scene_.at(crack.strokeEnd));
    // With a next crack the tube is under way for 0.25 + 0.5 = 0.75 seconds, after the third only
    // for the 0.25 of the stroke. The reference to the crack outlives this call because kCracks
    // has static storage.
    moveTube(crack.next ? sequence(stroke, moveTo(kFlight, scene_.at(*crack.next))) : stroke);
  });
}

// The next step is presented when it has arrived.
void Bench::moveTube(const Action& way) {
  // The step number changes before the tube sets off. A tap in step 3 makes it 4 at once, and
  // offerCrack(0) runs half a second later, on arrival. The steps from kTakeGlue to kGlued must
  // stay consecutive for this.
  frame_.enter(frame_.step() + 1);
  tools_.GlueTube.sprite().run(way, call([this] { frame_.ToolTrue(); }));
}

void Bench::putGlueBack() {
  tools_.GlueTube.sprite().setPicture(kClosedTube);
  scene_.after(tools_.GlueTube.moveIn(kFlight), [this] { frame_.advance(kBenchToolsLeave); });
}

void Bench::sendToolsAway() {
  tools_.towel.moveOut(0.5s);
  scene_.after(tools_.GlueTube.moveOut(0.5s), [this] { frame_.advance(kPlaceBenchParts); });
}

void Bench::bringParts() {
  frame_.clicks(3);
  // Touches come on once the last thumb has slid in, although the parts are offered right away.
  scene_.run(delay(slideInOneByOne(BenchPart.thumbs, 0.5s)), scene_.touches(true));
  BenchPart.offer([this] { PuzzleComlt(); }, [this](std::size_t part) { coverGlue(part); });
}

void Bench::coverGlue(std::size_t part) {
  for (std::size_t crack = 0; crack < BenchGlueMark.size(); ++crack) {
    // True when both are the leg or neither is. Part 0 or 1 clears marks 0 and 1 together, and
    // part 2 clears mark 2 alone. The second slat to be placed finds its marks already cleared.
    if ((crack == kLeg) == (part == kLeg)) BenchGlueMark[crack]->setOpacity(0);
  }
}

// The loose parts are hidden because the picture of the whole bench replaces them. A second later
// kTapHammock closes this view, and the same step makes Hammock wait for its tap.
void Bench::PuzzleComlt() {
  BenchPart.hide();
  BigBench.setPicture(kMendedPicture);
  tools_.panel.moveOut(0.5s, 0.5s);
  scene_.LevelComplete();
  frame_.advance(kTapHammock, 1s);
}

void Bench::close() {
  view_.close();
  RoomBench.setPicture(kMendedRoomBench);
}

}  // namespace sparkle::repair::garden
