/*
 * Mends the sink in a close-up, starting on the step that closes the wall. A tap leads to step 2,
 * where open() brings in the thumbs and offers them at once. When the nozzles are placed, step 6
 * sends the panel out and step 7 closes the view and shows the mended sink in the room. The panel
 * belongs to the puzzle and is shared with the wall and the decorations.
 */
#include "scenes/puzzles/kitchen/sink.h"

#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {
namespace {

constexpr Prop kRoomSink = onBackground("WassBasin2.png", {790, 508});
constexpr Hint kAtSink = pointDown(Stretched{795, 575});

constexpr Uniform kCentre{460, 328};
constexpr Prop kCloseUpPanel{.picture = "WashPopup.png", .at = kCentre, .scale = 0.6f, .z = 31};
constexpr Prop kCloseUpObject{.picture = "WashBasine.png", .at = kCentre, .scale = 0.6f, .z = 32};

// With a full-sized probe, nozzles are easier to drop than the wall's tiles.
constexpr PieceStyle kNozzleStyle{.firstCode = 5, .grip = {.z = 50, .tip = Tip{}}, .returnZ = 50};
// The values stand for thumb, picture, slot and target, in that order.
constexpr Piece kNozzles[] = {
    {"NozzleThumb_1.png", "NozzleUse_1.png", Uniform{1000, 530}, Uniform{396, 390.5f}},
    {"NozzleThumb_2.png", "NozzleUse_2.png", Uniform{1000, 450}, Uniform{562.3f, 518}},
    {"NozzleThumb_3.png", "NozzleUse_3.png", Uniform{1000, 340}, Uniform{372.3f, 300}},
    {"NozzleThumb_4.png", "NozzleUse_4.png", Uniform{1000, 235}, Uniform{228, 282}},
    {"NozzleThumb_5.png", "NozzleUse_5.png", Uniform{1000, 135}, Uniform{494, 160}},
};

constexpr std::string_view kMendedRoomSink = "WassBasin1.png";

}  // namespace

Sink::Sink(RepairFrame& frame, PanelItem& panel)
    : RepairTask(frame),
      panel_(panel),
      RoomSink(scene_.add(kRoomSink)),
      view_(scene_, "WashBasinBG.png", {kCloseUpPanel, kCloseUpObject}),
      SinkNozzles(frame, kNozzleStyle, kNozzles) {
  scene_.preload(kMendedRoomSink);
}

void Sink::ToolTrue(int step) {
  switch (step) {
    case kTapSink: return awaitTap();
    case kOpenSink: return open();
    // Touches are on since open() and the nozzles are already on offer, so this step has nothing
    // else to start.
    case kPlaceNozzles: return scene_.TouchEnable(true);
    case kSinkPanelLeaves: return frame_.advance(kSinkMended, panel_.moveOut(0.5s));
    case kSinkMended: return close();
  }
}

void Sink::awaitTap() {
  frame_.hintAfter(2s, kAtSink);
  frame_.onTap(RoomSink, [this] { frame_.advance(kOpenSink); });
}

// Touches come on at once, so a nozzle can be caught on its way in.
void Sink::open() {
  scene_.TouchEnable(true);
  view_.open();
  frame_.proceed(kPlaceNozzles, slideInWithPanel(frame_, panel_, SinkNozzles.thumbs));
  // Only the finished set moves play on: step 6 follows one second after it.
  SinkNozzles.offer(frame_.thenAdvance(kSinkPanelLeaves, 1s));
}

void Sink::close() {
  view_.close();
  RoomSink.setPicture(kMendedRoomSink);
  // The nozzles were built on the frame, not added to view_, so they are hidden by a call of their
  // own.
  SinkNozzles.hide();
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::kitchen
