/*
 * Mends the hammock in a close-up, once it has been tapped in the room. Two nails are dragged from
 * the panel to their markers, a hammer drives them in, and the tools leave again. The steps for
 * the two nails share setNail and strike, which find the spot, the marker and the nail by one
 * index. The wood gets its mended picture when the hammering is over, the hammock in the room when
 * the view closes.
 */
#include "scenes/puzzles/garden/hammock.h"

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/garden/steps.h"

namespace sparkle::repair::garden {
namespace {

constexpr Prop kRoomHammock = onBackground("HammockCreck.png", {998, 462});
constexpr Hint kAtRoomHammock = pointDown(Stretched{992, 452});
constexpr Stretched kTapArea{990, 388};
constexpr Prop HammockChain = onBackground("Sankal.png", {522, 474}, 32);
constexpr Prop kWood = onBackground("WoodCreck.png", {512, 328}, 31);

// A nail is held by its head while its point is tested, so placed differs from marker by about the
// tip's offset in kScrewTool, {5, -70}. 434 - 365 and 370 - 301 are both 69. A marker that moves
// has to take placed along.
struct NailSpot {
  Stretched marker;
  // Of the nail's head, once it is set.
  Stretched placed;
  // Where it waits after it has been dropped elsewhere.
  Stretched returnsTo;
  std::string_view toolWithout;
  // Keeps the same distance from both markers: 692 - 522 and 730 - 560 are 170.
  Stretched hammerAt;
  Stretched hand;
};
constexpr NailSpot kSpots[] = {
    {.marker = {522, 365},
     .placed = {516, 434},
     .returnsTo = {1000, 450},
     .toolWithout = "ScruTool_2.png",
     .hammerAt = {692, 360},
     .hand = {646, 512}},
    {.marker = {560, 301},
     .placed = {554, 370},
     .returnsTo = {1000, 210},
     .toolWithout = "ScruTool_3.png",
     .hammerAt = {730, 295},
     .hand = {702, 436}},
};

constexpr Prop markerOf(const NailSpot& spot) {
  return {.picture = kRingPicture,
          .at = spot.marker,
          .scale = PerAxis{0.8f},
          .z = 33,
          .visible = false};
}

constexpr std::string_view kNailFrames[] = {"G_Nail_01.png", "G_Nail_02.png", "G_Nail_03.png",
                                            "G_Nail_04.png", "G_Nail_05.png"};
// Both nails start hidden, at the coordinates of the tool in the panel. The anchor at the top
// makes the sprite's position that of the nail's head.
constexpr Prop kNail{.picture = kNailFrames[0],
                     .at = Stretched{1000, 450},
                     .scale = PerAxis{0.6f},
                     .z = 40,
                     .anchor = {0.5f, 1},
                     .visible = false};
// A nail hangs from the finger, and it is its point that has to reach the marker.
constexpr ToolSpec kScrewTool{
    .panel = {.picture = "ScruTool_1.png", .at = Uniform{1000, 450}, .scale = 0.6f, .z = 35},
    .grip = {.tip = Tip{.offset = {5, -70}, .scale = 0.2f}},
    .staysInPanel = true};

constexpr Prop PanelHammer{
    .picture = "Hammer.png", .at = Uniform{1000, 210}, .scale = 0.6f, .z = 35};
constexpr Prop SwingHammer{.picture = "HammerUse.png",
                           .at = Stretched{1000, 210},
                           .scale = PerAxis{0.6f},
                           .z = 40,
                           .anchor = {0.9f, 0.1f}};
// Five swings beside five nail frames, each going 5 further than the one before.
constexpr float kBlows[] = {-5, -10, -15, -20, -25};
constexpr TapAnimation kHammering{.fastenerFrames = kNailFrames, .swing = kBlows};

constexpr std::string_view kMendedWood = "Complet.png";
constexpr std::string_view kMendedRoomHammock = "Hammock.png";

}  // namespace

// Markers and nails are stored in the order of kSpots. view_ has to be declared ahead of them and
// of HammockWood, because they are added to it while the members are being built.
Hammock::Hammock(RepairFrame& frame)
    : RepairTask(frame),
      RoomHammock(scene_.add(kRoomHammock)),
      view_(scene_, "HammockBG.png", {HammockChain}),
      panel_(scene_, kToolPanel),
      HammockWood(view_.add(kWood)),
      NailMarker{&view_.add(markerOf(kSpots[0])), &view_.add(markerOf(kSpots[1]))},
      Nail{&view_.add(kNail), &view_.add(kNail)},
      ScrewTool(frame, kScrewTool),
      hammer_(frame, {.panel = PanelHammer, .inUse = SwingHammer}, kHammering) {
  scene_.preload(kMendedWood);
  scene_.preload(kMendedRoomHammock);
}

void Hammock::ToolTrue(int step) {
  switch (step) {
    case kTapHammock: return awaitTap();
    case kOpenHammock: return bringTools();
    case kSetFirstNail: return setNail(0);
    case kSetSecondNail: return setNail(1);
    case kTakeHammer: return hammer_.offerFromPanel();
    case kStrikeFirstNail: return strike(0);
    case kStrikeSecondNail: return strike(1);
    case kHammockMended: return putHammerBack();
    case kHammockToolsLeave: return sendToolsAway();
    case kTapStatue: return close();
  }
}

// The tap is heard by a target of its own and not by RoomHammock. The view opens at the tap, and
// the tools follow half a second later.
void Hammock::awaitTap() {
  frame_.hintAfter(1s, kAtRoomHammock);
  frame_.onTap(frame_.addTarget(kTapArea, 1), [this] {
    view_.open();
    frame_.advance(kOpenHammock, 0.5s);
  });
}

void Hammock::bringTools() {
  // slideInWithPanel gives back the time its slide takes, so the first nail is offered when the
  // tools are in.
  frame_.advance(kSetFirstNail, slideInWithPanel(frame_, panel_, {ScrewTool, hammer_}));
}

// Runs once for each nail. The arrival in step 12 proceeds to 13, which comes back here with index
// 1, and the arrival there leads to 14, the hammer. The lambdas may refer to spot after the
// return, as kSpots has static storage.
void Hammock::setNail(std::size_t index) {
  const NailSpot& spot = kSpots[index];
  Sprite* const nail = Nail[index];
  ScrewTool.ArmingStep();
  handOut(ScrewTool,
          {.item = nail,
           .mark = NailMarker[index],
           .thumbWithout = spot.toolWithout,
           .restsAt = spot.placed},
          {.code = frame_.step(),
           .missed = [this, nail, &spot] { nail->setPosition(scene_.at(spot.returnsTo)); },
           .arrived = [this] { frame_.proceed(frame_.step() + 1); }});
}

// Hands over no callback, so going on to the next step after the blows is left to TapTool.
void Hammock::strike(std::size_t index) {
  hammer_.offerAt({.sprite = Nail[index],
                   .toolAt = kSpots[index].hammerAt,
                   .travel = 0.25s,
                   .hint = pointDown(kSpots[index].hand)});
}

void Hammock::putHammerBack() {
  HammockWood.setPicture(kMendedWood);
  scene_.after(hammer_.goBack(), [this] { frame_.advance(kHammockToolsLeave); });
}

void Hammock::sendToolsAway() {
  panel_.moveOut(0.5s, 0.5s);
  ScrewTool.moveOut(0.5s, 0.5s);
  // The panel, the nails' tool and the hammer leave with the same timing, so waiting for the
  // hammer covers all three.
  scene_.after(hammer_.moveOut(0.5s, 0.5s), [this] { frame_.advance(kTapStatue); });
}

void Hammock::close() {
  view_.close();
  RoomHammock.setPicture(kMendedRoomHammock);
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::garden
