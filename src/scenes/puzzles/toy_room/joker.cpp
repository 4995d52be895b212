/*
 * Plays the clown's repair across two close-ups: on the table he gets his button, and in the
 * second view his tear is sewn. The sewing tools come in with the button at the very start and
 * stay through the change of view, so the sewing can begin without another slide. Control passes
 * to sewing_ at kSewTear and returns at kSewingDone. He is then shown whole on the table before
 * the room's sprite changes.
 */
#include "scenes/puzzles/toy_room/joker.h"

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/toy_room/steps.h"
#include "scenes/puzzles/toy_room/work_table.h"

namespace sparkle::repair::toy_room {
namespace {

constexpr Prop kRoomJoker = onBackground("Jockar_1.png", {548, 308});
constexpr Prop kBigJoker = onTable("Big_Joker.png", {360, 364});
constexpr Prop kButtonSpot = onTable("Btn_Shadow.png", {418, 276});
constexpr Uniform kButtonSparkle{418, 272};
constexpr Prop kSmallTear = onTable("Small_Dameg.png", {388, 222}, 33);
constexpr Prop kSewingJoker{
    .picture = "BJoker.png", .at = Stretched{338, 320}, .scale = PerAxis{1}, .z = 31};

constexpr ToolSpec kButton{
    .panel = {.picture = "Joker_Btn.png", .at = Uniform{1000, 530}, .scale = 0.6f, .z = 31},
    .grip = {.scale = 0.7f, .z = 51},
    .returnZ = 51};
constexpr Hint kButtonHint{.at = Uniform{426, 372}, .scale = 1.5f};
constexpr Hint kTearHint{.at = Uniform{405, 305}, .scale = 1.5f};

// Position and scale follow the same rule as kSewingJoker, Stretched and PerAxis, so that the
// tear, the seam and the rope ends keep their places on him when the screen's shape changes.
constexpr Prop onCloth(std::string_view picture, Stretched at, int z, Vec2 anchor = {0.5f, 0.5f}) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = z, .anchor = anchor};
}

// The seam is pinned by its lower right corner, anchor {1, 0}, at (574, 80), while the other cloth
// pieces are pinned by their centres. The stitch runs the same way, from the lower right at (654,
// 16) to the upper left at (232, 440).
constexpr Sewing kSewing{
    .tear = onCloth("Dameg_01.png", {406, 250}, 32),
    .seam = onCloth("Dameg_02.png", {574, 80}, 33, {1, 0}),
    .RopeCut2 = onCloth("JRope_Cut_02.png", {149, 480}, 33),
    .RopeCut1 = onCloth("JRope_Cut_01.png", {350, 548}, 33),
    .needlePicture = "JNeedle.png",
    .needle = {.slot = Uniform{1000, 430},
               .appearsAt = Stretched{1000, 480},
               .hint = pointDown(Stretched{568, 198}),
               .sparkle = Stretched{408, 262}},
    .scissors = {.slot = Uniform{1000, 300},
                 .appearsAt = Stretched{1012, 332},
                 .hint = pointDown(Stretched{276, 500}),
                 .sparkle = Stretched{290, 394}},
    .iron = {.slot = Uniform{1000, 170},
             .appearsAt = Stretched{1000, 180},
             .hint = pointDown(Stretched{452, 366}),
             .sparkle = Stretched{426, 248}},
    .stitch = {.target = Stretched{558, 100},
               .from = Stretched{654, 16},
               .to = Stretched{232, 440},
               .exit = Stretched{200, -540}},
    .cuttingPoint = {-125, 40},
};

constexpr std::string_view kMendedRoomJoker = "Jockar_2.png";

}  // namespace

// Both views and all the tools are made at once; later steps only open, close or move them. The
// view that lends buttonSpot_ and smallTear_ must be declared before them.
Joker::Joker(RepairFrame& frame)
    : RepairTask(frame),
      roomJoker_(scene_.add(kRoomJoker)),
      tableView_(scene_, "JokerBG.png", {kWorkTable, kBigJoker}),
      buttonSpot_(tableView_.add(kButtonSpot)),
      smallTear_(tableView_.add(kSmallTear)),
      panel_(scene_, kToolPanel),
      sewingView_(scene_, "JockerBG.png", {kSewingJoker}),
      button_(frame, kButton),
      sewing_(frame, kSewing) {
  scene_.preload(kMendedRoomJoker);
}

// kPlaceButton and kSewTear have no case: TeleView has already set up the drag for the first, and
// the second belongs to the sewing. kTapRobot has a case in Robot as well, which waits for the tap
// while this one closes the clown's view.
void Joker::ToolTrue(int step) {
  switch (step) {
    case kStart: return TeleView();
    case kTapTear: return awaitTapOnTear();
    case kSewingDone: return sendToolsAway();
    case kJokerMended: return sitUp();
    case kTapRobot: return close();
  }
}

// Touches are on, so a quick child can take the button on its way in.
void Joker::TeleView() {
  tableView_.open();
  frame_.proceed(kPlaceButton);
  frame_.clicks(5);
  panel_.ToolPanelSlide();
  button_.ToolPanelSlide(0.25s);
  // The button starts to pulse only after the time the sewing tools need to come in, though the
  // drag below is offered without that wait.
  frame_.inStepAfter(sewing_.bringTools(), [this] { button_.IdlePulse(); });
  DragToTarget(button_, {.code = kPlaceButton,
                         .target = &buttonSpot_,
                         .hint = kButtonHint,
                         .arrived = [this] { sewButtonOn(); }});
}

void Joker::sewButtonOn() {
  // The carried button vanishes and the spot on the table takes its picture instead. The sewn
  // button is thus part of tableView_, and sitUp can hide it there.
  button_.sprite().hide();
  buttonSpot_.setPicture("JButton.png");
  frame_.ParticalCleanStars({kButtonSparkle});
  frame_.advance(kTapTear, 1s);
}

void Joker::awaitTapOnTear() {
  frame_.HandMoveCall(kTearHint);
  frame_.onTap(smallTear_, [this] { layDown(); });
}

void Joker::layDown() {
  tableView_.close();
  sewingView_.open();
  // The large tear belongs to sewing_ and not to sewingView_, so opening the view is not enough to
  // show it.
  sewing_.tear().show();
  // No pause is needed, as the tools have been in place since TeleView.
  frame_.advance(kSewTear);
}

void Joker::sendToolsAway() {
  panel_.moveOut(0.5s);
  // The step waits for the sewing tools' exit; the panel leaves alongside them.
  frame_.advance(kJokerMended, sewing_.sendToolsAway());
}

// His big picture is whole, button and all.
void Joker::sitUp() {
  sewingView_.close();
  tableView_.open();
  // The button and the small tear are separate sprites lying over the big picture, so without
  // these two calls the old tear would still show on the mended clown.
  buttonSpot_.hide();
  smallTear_.hide();
  frame_.advance(kTapRobot, 1s);
}

void Joker::close() {
  // The room's clown changes before the table view closes, so he is already mended when the room
  // shows again.
  roomJoker_.setPicture(kMendedRoomJoker);
  tableView_.close();
  scene_.run(call([this] { scene_.LevelComplete(); }));
}

}  // namespace sparkle::repair::toy_room
