// The telephone: it is wiped clean, its crack is glued, and its five keys go back on the dial.
#pragma once

#include <deque>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/glue_drop.h"
#include "scenes/mechanics/repair/towel_and_glue.h"

namespace sparkle::repair::living_room {

class Telephone final : public RepairTask {
 public:
  explicit Telephone(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  void TeleView();
  void wipe();
  void glue();
  void DropAnim();
  void sendToolsAway();
  void bringKeys();
  void tapKeys();
  void celebrate();
  void close();

  Sprite& RoomPhone;
  CloseUpView view_;
  Sprite& PhoneSpeaker;
  Sprite& PhoneCrack;
  Sprite& GlueMark;
  Sprite& PhoneDirt;
  TowelAndGlue tools_;
  GlueDrop drop_;
  std::deque<Tool> NumberKeys;
};

}  // namespace sparkle::repair::living_room
