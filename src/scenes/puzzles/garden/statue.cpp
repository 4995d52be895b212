/*
 * Mends the statue in a close-up, from the tap in the room to the closing of the view. The thumbs
 * of three parts slide in with the panel, ThumbPlacement handles the dragging, and its callback
 * swaps in the whole statue. Each step's method schedules the next through the frame, and the last
 * one ends with the balloon.
 */
#include "scenes/puzzles/garden/statue.h"

#include "scenes/puzzles/garden/props.h"
#include "scenes/puzzles/garden/steps.h"

namespace sparkle::repair::garden {
namespace {

constexpr Prop kRoomStatue = onBackground("StachuCut.png", {254, 404});
constexpr Hint kAtRoomStatue = pointDown(Stretched{260, 540});
constexpr Prop kBigStatue{
    .picture = "hal_Stachuf.png", .at = Uniform{368, 338}, .scale = 0.6f, .z = 32};

constexpr Piece kParts[] = {
    {"BodyThumb_1.png", "BodyPart_1.png", Uniform{1000, 490}, Uniform{336, 206.001f}},
    {"BodyThumb_2.png", "BodyPart_2.png", Uniform{1000, 330}, Uniform{210, 320.002f}},
    {"BodyThumb_3.png", "BodyPart_3.png", Uniform{1000, 175}, Uniform{568.001f, 376.002f}},
};
// firstCode has the value of kPlaceBodyParts, the step that offers the parts, and has to follow
// it.
constexpr PieceStyle kPartStyle{.firstCode = 21,
                                .grip = {.z = 40, .tip = Tip{.scale = 0.2f}},
                                .waitingOpacity = kPartWaiting,
                                .placedOpacity = kPartPlaced};

constexpr std::string_view kMendedPicture = "Complest_Stchu.png";

constexpr std::string_view kMendedRoomStatue = "Stachu.png";

}  // namespace

Statue::Statue(RepairFrame& frame)
    : RepairTask(frame),
      RoomStatue(scene_.add(kRoomStatue)),
      view_(scene_, "StatueBg.png"),
      BigStatue(view_.add(kBigStatue)),
      panel_(scene_, kToolPanel),
      BodyPart(frame, kPartStyle, kParts) {
  // Both pictures are put in during play by setPicture, so they are loaded ahead.
  scene_.preload(kMendedPicture);
  scene_.preload(kMendedRoomStatue);
}

void Statue::ToolTrue(int step) {
  switch (step) {
    case kTapStatue: return awaitTap();
    case kOpenStatue: return bringParts();
    case kPlaceBodyParts: return offerParts();
    case kStatueMended: return close();
  }
}

void Statue::awaitTap() {
  frame_.hintAfter(2s, kAtRoomStatue);
  frame_.onTap(RoomStatue, [this] {
    view_.open();
    frame_.advance(kOpenStatue, 0.5s);
  });
}

void Statue::bringParts() {
  frame_.clicks(4);
  panel_.ToolPanelSlide();
  BodyPart.thumbs[0].ToolPanelSlide(0.5s);
  BodyPart.thumbs[1].ToolPanelSlide(0.75s);
  // Only the third thumb's slide is waited for. It is started last and given no less time than the
  // other two.
  frame_.advance(kPlaceBodyParts, BodyPart.thumbs[2].ToolPanelSlide(0.75s));
}

void Statue::offerParts() {
  // Touches are switched on here, when the thumbs have come in.
  scene_.TouchEnable(true);
  BodyPart.offer([this] { PuzzleComlt(); });
}

void Statue::PuzzleComlt() {
  BodyPart.hide();
  BigStatue.setPicture(kMendedPicture);
  panel_.moveOut(0.5s, 0.5s);
  scene_.LevelComplete();
  // The finished statue stays in view for a second before close runs.
  frame_.advance(kStatueMended, 1s);
}

void Statue::close() {
  view_.close();
  RoomStatue.setPicture(kMendedRoomStatue);
  scene_.after(0s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::garden
