/*
 * Plays the picture's repair as a chain of steps, from a tap on the room's sprite through a
 * close-up to the swap of that sprite's picture. ToolTrue starts the work of a step, and the
 * methods behind it name the step that follows. The pieces go in as two pairs, and the opacity of
 * the first two thumbs tells when the second pair may rise.
 */
#include "scenes/puzzles/living_room/picture_frame.h"

#include "scenes/puzzles/living_room/steps.h"

namespace sparkle::repair::living_room {
namespace {

constexpr Prop kRoomFrame{
    .picture = "Creck_Frem.png", .at = Stretched{714, 514}, .scale = 0.6f, .z = 7};
constexpr Hint kFrameHint = pointDown(Stretched{704, 590});

constexpr Prop BigFrame{.picture = "BigFrem.png", .at = Uniform{568, 415}, .scale = 0.6f, .z = 31};
constexpr Prop kPanel{
    .picture = "ToolPanel.png", .at = Uniform{568, 120}, .scale = 0.6f, .z = 31, .rotation = 90};
constexpr Vec2 kPanelParking{0, -1000};
// The panel leaves straight down: x stays 568 while y drops from 120 to -680.
constexpr Uniform kPanelExit{568, -680};

constexpr PieceStyle kPieceStyle{.firstCode = 25,
                                 .scale = 0.2f,
                                 .parking = {0, -700},
                                 .grip = {.scale = 0.6f, .tip = Tip{.scale = 0.2f}}};
// The order matters, since indices 0 and 1 rise first and 2 and 3 after them. The second pair
// takes nearly the same slots as the first (455 and 678 against 450 and 668), so it needs the
// first pair out of the way.
constexpr Piece kPieces[] = {
    {.thumb = "BigFrem_1.png",
     .slot = Uniform{450, 125},
     .target = Uniform{284.0002f, 356.0018f},
     .sparkle = Uniform{284, 356}},
    {.thumb = "BigFrem_2.png",
     .slot = Uniform{668, 125},
     .target = Uniform{622.0013f, 488.0023f},
     .sparkle = Uniform{622, 488}},
    {.thumb = "BigFrem_3.png",
     .slot = Uniform{455, 125},
     .target = Uniform{704.0015f, 428.0020f},
     .sparkle = Uniform{704, 428}},
    {.thumb = "BigFrem_4.png",
     .slot = Uniform{678, 125},
     .target = Uniform{902.0022f, 342.0018f},
     .sparkle = Uniform{902, 342}},
};
constexpr std::size_t kFirstPair = 0;
// Also the end of the first pair, both in PuzzleComplt's loop and in the test on the placed
// piece's index.
constexpr std::size_t kSecondPair = 2;

constexpr std::string_view kMendedRoomFrame = "Frem.png";

}  // namespace

PictureFrame::PictureFrame(RepairFrame& frame)
    : RepairTask(frame),
      RoomFrame(scene_.add(kRoomFrame)),
      view_(scene_, "FremBG.png", {BigFrame}),
      FramePanel(scene_, kPanel, kPanelParking),
      FramePieces(frame, kPieceStyle, kPieces) {
  scene_.preload(kMendedRoomFrame);
}

void PictureFrame::ToolTrue(int step) {
  switch (step) {
    case kTapFrame: return awaitTap();
    case kBringPieces: return open();
    case kPlacePieces: return placePieces();
    case kFrameMended: return close();
  }
}

void PictureFrame::awaitTap() {
  frame_.HandMoveCall(kFrameHint);
  frame_.onTap(RoomFrame, [this] { frame_.advance(kBringPieces); });
}

void PictureFrame::open() {
  view_.open();
  frame_.clicks(3);
  FramePanel.ToolPanelSlide();
  frame_.advance(kPlacePieces, raisePair(kFirstPair, 0.5s));
}

void PictureFrame::placePieces() {
  scene_.TouchEnable(true);
  // The index keeps the second pair out of PuzzleComplt: a placement of piece 2 would find both
  // first thumbs in place and raise the second pair again.
  FramePieces.offer([this] { PuzzleComplt2(); },
                    [this](std::size_t piece) {
                      if (piece < kSecondPair) PuzzleComplt();
                    });
}

Seconds PictureFrame::raisePair(std::size_t first, Seconds pause) {
  FramePieces.thumbs[first].ToolPanelSlide(pause);
  // The later thumb starts a quarter of a second after the first, so its time is the one handed
  // back for the caller to wait on.
  return FramePieces.thumbs[first + 1].ToolPanelSlide(pause + 0.25s);
}

// The second pair rises once both of the first are in place.
void PictureFrame::PuzzleComplt() {
  // Opacity is the record of placement. When the first piece of the pair lands, the other still
  // fails this test and nothing happens; whichever lands second gets through.
  for (std::size_t piece = kFirstPair; piece < kSecondPair; ++piece) {
    if (FramePieces.thumbs[piece].sprite().opacity() != kPlaced) return;
  }
  scene_.TouchEnable(false);
  frame_.clicks(2, 1s);
  // The thumbs start after 1 s and 1.25 s, and touches come back only when the time returned for
  // the later one is over.
  scene_.run(delay(raisePair(kSecondPair, 1s)), scene_.touches(true));
}

void PictureFrame::PuzzleComplt2() {
  frame_.advance(kFrameMended, FramePanel.moveOutTo(kPanelExit, 0.5s) + 0.5s);
}

void PictureFrame::close() {
  scene_.TouchEnable(true);
  RoomFrame.setPicture(kMendedRoomFrame);
  view_.close();
  FramePieces.hide();
  scene_.after(0s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::living_room
