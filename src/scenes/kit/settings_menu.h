// The menu in the top-left corner: a settings button that unfolds a home and a sound button.
#pragma once

#include <functional>

#include "scenes/kit/sound_switch.h"

namespace sparkle {

// From one slot of the open menu to the next, in design units.
inline constexpr Vec2 kMenuUnfoldsRight{90, 0};
inline constexpr Vec2 kMenuUnfoldsDown{0, -90};

// How far the menu's buttons shrink under a tap.
inline constexpr float kMenuBounce = 0.9f;

class SettingsMenu {
 public:
  SettingsMenu(Screen& screen, Vec2 MenuStep, Stretched moreAppsParking,
               std::function<void()> slideEnded);

  void tapSettings();
  bool isOpen() const { return MenuOpen; }
  // The scene takes no input meanwhile.
  bool isSliding() const { return sliding_; }

  Sprite& SettingsButton;
  Sprite& HomeButton;
  SoundSwitch soundSwitch;

 private:
  void MenuAnimation();
  Action slideTo(int slot) const;

  Screen& screen_;
  Vec2 MenuStep;
  std::function<void()> slideEnded_;
  bool MenuOpen = false;
  bool sliding_ = false;
};

// The pulsing more-games button, which the activities and the category menu keep off screen.
Sprite& addMoreAppsButton(Screen& screen, Stretched parking);

}  // namespace sparkle
