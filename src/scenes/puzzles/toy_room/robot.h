// The robot: his ear is put back, one hand is welded and the other screwed on, and the wires behind
// his heart are joined.
#pragma once

#include <array>
#include <cstddef>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/tap_animation.h"
#include "scenes/mechanics/repair/wire_pairing.h"

namespace sparkle::repair::toy_room {

class Robot final : public RepairTask {
 public:
  explicit Robot(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void awaitTap();
  void TeleView();
  void awaitTapOnEar();
  void weldLeftHand();
  void awaitTapOnLeftHand();
  void bringRightHand();
  void fitRightHand();
  void setScrew(std::size_t screw);
  void strike(std::size_t screw);
  void awaitTapOnHeart();
  void showHeartAndScrews(bool visible);
  void LampView();
  void closeWiring();
  void close();

  Sprite& roomRobot_;
  CloseUpView view_;
  Sprite& leftHand_;
  Sprite& rightHandPlace_;
  Sprite& ear_;
  Sprite& earShadow_;
  Sprite& heart_;
  std::array<Sprite*, 2> holes_;
  std::array<Sprite*, 2> screws_;
  PanelItem panel_;
  Tool looseHand_;
  Tool welder_;
  Tool screwPanel_;
  TapTool hammer_;
  CloseUpView wiringView_;
  WirePairing wires_;
};

}  // namespace sparkle::repair::toy_room
