/*
 * Runs steps 20 to 27 of the hall, with one method for each step. ToolTrue() picks the method, and
 * each method but the last leaves the next step with frame_, either after a delay or in a callback
 * that waits for the player. The sprites and tools are made in the constructor and the steps work
 * on those, so they count on being run in order. close() ends the chain by asking for no further
 * step.
 */
#include "scenes/puzzles/hall/speaker.h"

#include <cstddef>
#include <iterator>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/puzzles/hall/steps.h"

namespace sparkle::repair::hall {
namespace {

enum Code { kFirstPart = 22, kWelderHeld = 240, kNetHeld = 250 };

constexpr Prop kRoomSpeaker = onBackground("Broken_Spicker.png", {748, 332});
constexpr Hint kOnRoomSpeaker = pointDown(Stretched{748, 422});

constexpr Prop kWorkbench{
    .picture = "TvPopup.png", .at = Uniform{448, 310}, .scale = 0.65f, .z = 31};
constexpr Prop kCabinet{
    .picture = "Spicker_Back.png", .at = Uniform{448, 308}, .scale = 0.6f, .z = 32};
constexpr Prop kInnerPlate{
    .picture = "Repaired.png", .at = Uniform{448, 308}, .scale = 0.6f, .z = 33};
constexpr Prop kCrack{
    .picture = "Welding_Creck_part.png", .at = Uniform{448, 290}, .scale = 0.6f, .z = 37};
constexpr Uniform kCrackSparkle{452, 308};
constexpr Hint kOnSpeaker = pointDown(Uniform{440, 480});

// Of everything that is set into the speaker, and of what is held over it.
constexpr int kFittedZ = 36;
// Layers run upward: workbench 31, cabinet 32, inner plate 33, outlines 34, fitted pieces 36,
// crack 37, and 40 for what is carried, so a held tool passes over all of these.
constexpr int kHeldZ = 40;

constexpr PieceStyle kPartStyle{
    .firstCode = kFirstPart, .z = kFittedZ, .grip = {.z = kHeldZ, .tip = Tip{.scale = 0.2f}}};
constexpr Piece kParts[] = {
    {.thumb = "PnlPart_1.png",
     .picture = "SetPart_1.png",
     .slot = Uniform{1000, 480},
     .target = Uniform{528.001f, 310.00168f}},
    {.thumb = "PnlPart_2.png",
     .picture = "SetPart_2.png",
     .slot = Uniform{1000, 350},
     .target = Uniform{404.0006f, 358.00186f}},
    {.thumb = "PnlPart_3.png",
     .picture = "SetPart_3.png",
     .slot = Uniform{1000, 250},
     .target = Uniform{404.0006f, 258.00153f}},
    {.thumb = "PnlPart_4.png",
     .picture = "SetPart_4.png",
     .slot = Uniform{1000, 150},
     .target = Uniform{482.00085f, 220.0014f},
     .returnsTo = Uniform{1000, 140}},
};
// The order follows kParts, since the constructor and placeParts() use a part's index for its
// outline too. A new part needs an outline at the same index.
constexpr std::string_view kOutlines[] = {"ShadowPart_1.png", "ShadowPart_2.png",
                                          "ShadowPart_3.png", "ShadowPart_4.png"};

// Starts from the spec that welderAt() gives and sets two layers: 40 while held, and 39 on return,
// one below whatever is held.
constexpr ToolSpec kWelder = [] {
  ToolSpec welder = welderAt(Uniform{1025, 400}, kHeldZ);
  welder.grip.z = kHeldZ;
  welder.returnZ = kHeldZ - 1;
  return welder;
}();

constexpr ToolSpec kNet{
    .panel = {.picture = "NetThumb.png", .at = Uniform{1000, 200}, .scale = 0.6f, .z = kHeldZ},
    .grip = {.picture = "net_Use.png", .tip = Tip{.scale = 0.5f}}};
constexpr Uniform kNetPlace{446, 316};

constexpr float kNetTargetScale = 0.5f;

constexpr std::string_view kMendedRoomSpeaker = "Spicker.png";

}  // namespace

Speaker::Speaker(RepairFrame& frame)
    : RepairTask(frame),
      roomSpeaker_(scene_.add(kRoomSpeaker)),
      panel_(scene_, kToolPanel),
      view_(scene_, "SpeakerBG2.png", {kWorkbench, kCabinet, kInnerPlate}),
      parts_(frame, kPartStyle, kParts),
      WeldCrack(view_.add(kCrack)),
      net_(frame, kNet),
      NetTarget(frame.addTarget(kNetPlace, kNetTargetScale)),
      welder_(frame, kWelder) {
  for (std::size_t i = 0; i < std::size(kParts); ++i) {
    // Outline i sits on the target of part i, so it marks the spot where that part has to land.
    outlines_.push_back(
        &view_.add({.picture = kOutlines[i], .at = kParts[i].target, .scale = 0.6f, .z = 34}));
  }
  scene_.preload(kMendedRoomSpeaker);
}

void Speaker::ToolTrue(int step) {
  switch (step) {
    case kTapSpeaker: return awaitTap();
    case kBringParts: return bringParts();
    case kPlaceParts: return placeParts();
    case kBringWelder: return bringWelder();
    case kWeldCrack: return weldCrack();
    case kLayNet: return layNet();
    case kToolsLeave: return sendToolsAway();
    case kSpeakerMended: return close();
  }
}

void Speaker::awaitTap() {
  frame_.HandMoveCall(kOnRoomSpeaker);
  frame_.onTap(roomSpeaker_, [this] {
    view_.open();
    frame_.advance(kBringParts, 0.5s);
  });
}

void Speaker::bringParts() {
  frame_.advance(kPlaceParts, slideInWithPanel(frame_, panel_, parts_.thumbs));
}

void Speaker::placeParts() {
  scene_.TouchEnable(true);
  parts_.offer(frame_.thenAdvance(kBringWelder, 0.5s),
               [this](std::size_t part) { outlines_[part]->hide(); });
}

void Speaker::bringWelder() {
  // Two clicks, one for each tool. The net comes in now although it is first used at step 25, and
  // the time its slide gives decides when welding starts.
  frame_.clicks(2, 0s);
  welder_.ToolPanelSlide(0.25s);
  frame_.advance(kWeldCrack, net_.ToolPanelSlide(0.5s));
}

void Speaker::weldCrack() {
  frame_.hand.sprite().setZ(kHeldZ);
  welder_.ArmingStep();
  rub(welder_, {.code = kWelderHeld,
                .surface = &WeldCrack,
                .hint = kOnSpeaker,
                .sparkles = {kCrackSparkle},
                .done = [this] { frame_.proceed(kLayNet, 0s); }});
}

void Speaker::layNet() {
  net_.ArmingStep();
  const auto laid = [this] {
    // Down from the held layer, 40, to 36, which puts the laid net level with the fitted parts.
    net_.sprite().setZ(kFittedZ);
    frame_.proceed(kToolsLeave);
    frame_.ParticalCleanStars({kNetPlace});
  };
  DragToTarget(net_, {.code = kNetHeld,
                      .target = &NetTarget,
                      .restsAt = kNetPlace,
                      .hint = kOnSpeaker,
                      .pulsesAfterMiss = false,
                      .arrived = laid});
}

void Speaker::sendToolsAway() {
  panel_.moveOut(0.5s, 0.5s);
  // The net is left out, as it stays on the speaker until close() hides it.
  frame_.advance(kSpeakerMended, welder_.moveOut(0.5s, 0.5s));
}

void Speaker::close() {
  view_.close();
  // The parts and the net were built on the frame rather than added to view_, so they are hidden
  // here by calls of their own.
  parts_.hide();
  net_.sprite().hide();
  roomSpeaker_.setPicture(kMendedRoomSpeaker);
  scene_.after(0s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::hall
