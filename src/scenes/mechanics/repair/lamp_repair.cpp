/*
 * Answers two steps: at `tapStep` it offers the lamp for a tap that opens the close-up with its
 * wires, and at the wiring's closing step it shows the lit lamp and closes both again.
 */
#include "scenes/mechanics/repair/lamp_repair.h"

namespace sparkle::repair {
namespace {

constexpr Prop kLeftPipe{.picture = "Pipe_Left.png", .at = Uniform{-5, 320}, .z = 35};
constexpr Prop kRightPipe{.picture = "Pipe_Right.png", .at = Uniform{1116, 320}, .z = 35};

constexpr Prop openBox(std::string_view picture) {
  return {.picture = picture, .at = Uniform{568, 320}, .scale = 0.7f, .z = 32};
}

}  // namespace

LampRepair::LampRepair(RepairFrame& frame, const LampSpec& design)
    : RepairTask(frame),
      design_(design),
      RoomLamp(scene_.add(design.inRoom)),
      LampCloseUp(scene_, design.background, {openBox(design.box), kLeftPipe, kRightPipe}),
      wires_(frame) {
  scene_.preload(design.lit);
}

void LampRepair::ToolTrue(int step) {
  if (step == design_.tapStep) awaitTap();
  if (step == Wiring{}.closingStep) lightUp();
}

void LampRepair::awaitTap() {
  // Touches that advance() switched off come back with this hint, so the tap offered below can
  // start once `hintPause` is over.
  frame_.hintAfter(design_.hintPause, design_.hint);
  frame_.onTap(RoomLamp, [this] { LampView(); });
}

void LampRepair::LampView() {
  LampCloseUp.open();
  wires_.open();
}

void LampRepair::lightUp() {
  RoomLamp.setPicture(design_.lit);
  LampCloseUp.close();
  wires_.close();
}

}  // namespace sparkle::repair
