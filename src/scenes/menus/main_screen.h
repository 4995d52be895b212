// The title screen.
#pragma once

#include "scenes/kit/exit_popup.h"
#include "scenes/kit/sound_switch.h"

namespace sparkle::menus {

class MainScreen final : public Screen {
 public:
  explicit MainScreen(Game& game);

 private:
  void TouchOnSprite() override;
  void keyReleased(int keyCode) override;
  void StarAnimation_1();
  void StarAnimation_2();
  void callLevelScreen();

  Sprite& TitleLogo;
  Sprite& TitlePlay;
  Sprite& TitleMoreApps;
  SoundSwitch soundSwitch_;
  // Null until the constructor body adds the button, after the scenery. The other sprites are
  // references because they are added in the initialiser list, in the order declared here.
  Sprite* TitleExit = nullptr;
  ExitPopup popup_;
};

}  // namespace sparkle::menus
