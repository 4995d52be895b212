/*
 * Mends the mirror as a chain of steps: ToolTrue() starts the method for a step, and that method
 * names the next one through frame_.advance(), often with the time its slide takes. The glue is
 * dragged and set on crack 0 and then on crack 1, and the shards follow. One index ties a crack's
 * glue marks, lines and shard together, so the constant tables have to keep the same order.
 * close() hands over to the lamp with kTapZoomer.
 */
#include "scenes/puzzles/bedroom/mirror.h"

#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/bedroom/steps.h"

namespace sparkle::repair::bedroom {
namespace {

constexpr Prop kRoomMirror{
    .picture = "Mirror.png", .at = Stretched{874, 326}, .scale = 0.56f, .z = 4};
constexpr Prop kBrokenMirror{
    .picture = "Dange_Miror.png", .at = Uniform{406, 318}, .scale = 0.6f, .z = 31};
constexpr std::string_view kMendedMirror = "Mended_Miror.png";
constexpr std::string_view kMendedRoomMirror = "Full_Mirror.png";
// The lines that run out from each hole, drawn at the mirror's scale. They go when its shard
// goes in.
constexpr Prop kCrackLines[] = {
    {.picture = "Miror_Creck_1.png", .at = Uniform{401, 456}, .scale = 0.6f, .z = 32},
    {.picture = "Miror_Creck_2.png", .at = Uniform{414, 280}, .scale = 0.6f, .z = 32},
};
constexpr Seconds kCracksFade = 0.5s;

constexpr Uniform kPanelCentre{975, 320};
constexpr Prop kPanel = toolPanel(kPanelCentre);
constexpr ToolSpec kGlueTube{
    .panel = {.picture = kClosedTube, .at = kPanelCentre, .scale = 0.6f, .z = 31},
    .parking = kFarToTheRight,
    .grip = {.picture = kOpenTube, .z = 51}};

struct Crack {
  Hint hint;
  Uniform tubeAt;
  Drip drip;
};
constexpr Crack kCracks[] = {
    {pointDown(Uniform{375, 560}), {460, 615}, {Uniform{384, 536}, Uniform{370, 500}}},
    {pointDown(Uniform{420, 320}), {520, 348}, {Uniform{442, 264}, Uniform{420, 226}}},
};

struct GlueMark {
  std::string_view picture;
  Uniform at;
  std::size_t crack;
};
// Crack 1 has two marks, and their order counts: Glue_Part_2 is pushed first and so becomes the
// front of GlueSpots[1], the tube's target.
constexpr GlueMark kGlueMarks[] = {
    {.picture = "Glue_Part_1.png", .at = {390, 478}, .crack = 0},
    {.picture = "Glue_Part_2.png", .at = {414, 318}, .crack = 1},
    {.picture = "Glue_Part_3.png", .at = {438, 192}, .crack = 1},
};
constexpr int kUnderShard = 1;

constexpr PieceStyle kShardStyle{
    .firstCode = 25, .scale = 0.4f, .z = 36, .grip = {.scale = 0.6f, .tip = Tip{.scale = 0.2f}}};
// One for each crack.
constexpr Piece kShards[] = {
    {.thumb = "Part_01.png",
     .slot = Uniform{975, 430},
     .target = Uniform{376.0005f, 524.0024f},
     .sparkle = Uniform{374, 528}},
    {.thumb = "Part_02.png",
     .slot = Uniform{975, 200},
     .target = Uniform{420.0006f, 224.0014f},
     .sparkle = Uniform{418, 226}},
};

}  // namespace

// The view has to be built before the mirror and the lines, which are added to it; members are
// built in the order the class declares them.
Mirror::Mirror(RepairFrame& frame)
    : RepairTask(frame),
      roomMirror_(scene_.add(kRoomMirror)),
      view_(scene_, "FremBG.png"),
      panel_(scene_, kPanel, kFarToTheRight),
      tube_(frame, kGlueTube),
      drop_(tube_),
      MirrorShards(frame, kShardStyle, kShards),
      mirror_(view_.add(kBrokenMirror)),
      cracks_{&view_.add(kCrackLines[0]), &view_.add(kCrackLines[1])} {
  scene_.preload(kMendedMirror);
  scene_.preload(kMendedRoomMirror);
  // The marks start at opacity 0. After the loop GlueSpots[0] holds one mark and GlueSpots[1] two,
  // so front() is valid for both.
  for (const auto& [picture, at, crack] : kGlueMarks) {
    GlueSpots[crack].push_back(
        &view_.add({.picture = picture, .at = at, .scale = 0.6f, .z = 35, .opacity = 0}));
  }
}

void Mirror::ToolTrue(int step) {
  switch (step) {
    case kStart: return FremView();
    case kBringGlue: return bringGlue();
    case kGlueFirstCrack: return glueFirstCrack();
    case kGlueSecondCrack: return glueSecondCrack();
    case kBringShards: return bringShards();
    case kPlaceShards: return placeShards();
    case kMirrorMended: return close();
  }
}

void Mirror::FremView() {
  view_.open();
  frame_.advance(kBringGlue);
}

void Mirror::bringGlue() {
  frame_.clicksAt({0.5s, 1s});
  panel_.ToolPanelSlide();
  frame_.advance(kGlueFirstCrack, tube_.ToolPanelSlide(0.5s));
}

void Mirror::glueFirstCrack() {
  glue(0, kFirstGlueSets, [this] { frame_.advance(kGlueSecondCrack, tube_.moveIn(0.5s)); });
}

void Mirror::glueSecondCrack() {
  glue(1, kBringShards, [this] { frame_.advance(kBringShards, tube_.moveOut(1s)); });
}

// Both cracks share this drag. The step under way becomes its code, so a call belongs inside that
// crack's own step. The arrival callback keeps set and passes it to the drop, which gets all the
// marks of the crack, while the drag aims at the first.
void Mirror::glue(std::size_t crack, int settingStep, Callback set) {
  tube_.ArmingStep();
  DragToTarget(tube_, {.code = frame_.step(),
                       .target = GlueSpots[crack].front(),
                       .restsAt = kCracks[crack].tubeAt,
                       .hint = kCracks[crack].hint,
                       .arrived = [this, crack, settingStep, set = std::move(set)] {
                         // The step changes before the drop starts. For crack 0 it goes from 3 to
                         // kFirstGlueSets, 5, which has no case in ToolTrue(), and set then asks
                         // for step 6.
                         frame_.enter(settingStep);
                         drop_.DropAnim(kCracks[crack].drip, GlueSpots[crack], set);
                       }});
}

void Mirror::bringShards() {
  frame_.clicks(2, 0.25s);
  frame_.advance(kPlaceShards, slideInOneByOne(MirrorShards.thumbs, 0s, 0.5s));
}

void Mirror::placeShards() {
  scene_.TouchEnable(true);
  // The first callback ends the task; the second handles a single shard, whose index is also that
  // of its crack. Shard 1 thus dims two marks and fades the second set of lines.
  MirrorShards.offer(
      [this] {
        showMended();
        frame_.advance(kMirrorMended, panel_.moveOut(1s) + 0.5s);
      },
      [this](std::size_t shard) {
        for (Sprite* mark : GlueSpots[shard]) mark->setOpacity(kUnderShard);
        cracks_[shard]->run(fadeTo(kCracksFade, 0));
      });
}

// The shards' edges and the last lines go too: the glass is one again, and shines.
void Mirror::showMended() {
  mirror_.setPicture(kMendedMirror);
  MirrorShards.hide();
  for (Sprite* lines : cracks_) lines->hide();
}

void Mirror::close() {
  // The room's picture is swapped before the view closes, so that the mended mirror is what comes
  // into sight.
  roomMirror_.setPicture(kMendedRoomMirror);
  view_.close();
  MirrorShards.hide();
  // LevelComplete() comes a second later, while the lamp's first step is asked for below without
  // depending on that callback.
  scene_.after(1s, [this] { scene_.LevelComplete(); });
  frame_.advance(kTapZoomer);
}

}  // namespace sparkle::repair::bedroom
