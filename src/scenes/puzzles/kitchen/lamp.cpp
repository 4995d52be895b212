/*
 * Takes the lamp from a tap at step 7 to its lit picture at the closing step of Wiring. ToolTrue()
 * has no case for the steps between, which belong to the wiring. The close-up and wires_ are
 * separate objects, so they are opened together and closed together.
 */
#include "scenes/puzzles/kitchen/lamp.h"

#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {
namespace {

constexpr Prop kRoomLamp{
    .picture = "Kitchen_off.png", .at = Stretched{706, 608}, .scale = PerAxis{0.6f}, .z = 1};
constexpr Hint kAtLamp = pointUp(Stretched{708, 530});

constexpr Prop kCloseUp[] = {
    {.picture = "LampPopup2.png", .at = Uniform{568, 320}, .scale = 0.7f, .z = 32},
    {.picture = "Pipe_Left.png", .at = Uniform{-5, 320}, .z = 35},
    {.picture = "Pipe_Right.png", .at = Uniform{1116, 320}, .z = 35},
};

}  // namespace

Lamp::Lamp(RepairFrame& frame)
    : RepairTask(frame),
      RoomLamp(scene_.add(kRoomLamp)),
      LampCloseUp(scene_, "KitchenLampBG.png"),
      wires_(frame) {
  // The two pipes lie on layer 35, above the lamp's box on 32.
  for (const Prop& prop : kCloseUp) LampCloseUp.add(prop);
}

void Lamp::ToolTrue(int step) {
  switch (step) {
    case kTapLamp: return invite();
    case kLampMended: return lightUp();
  }
}

void Lamp::invite() {
  frame_.hintAfter(2s, kAtLamp);
  frame_.onTap(RoomLamp, [this] { LampView(); });
}

void Lamp::LampView() {
  LampCloseUp.open();
  wires_.open();
}

void Lamp::lightUp() {
  RoomLamp.setPicture("Kitchen_on.png");
  LampCloseUp.close();
  wires_.close();
}

}  // namespace sparkle::repair::kitchen
