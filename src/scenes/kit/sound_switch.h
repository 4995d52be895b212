// The button that switches the background music, and nothing else, off and on.
#pragma once

#include <string_view>

#include "scenes/kit/screen.h"

namespace sparkle {

inline constexpr std::string_view kSoundOnKey = "SoundOn";
inline constexpr std::string_view kMusic = "MainBgSound.ogg";

class SoundSwitch {
 public:
  // A tap bounces the button to `bouncePeak` times its size.
  SoundSwitch(Screen& screen, Place place, float bouncePeak);

  // Shows the stored state on the button.
  void SoundCheck();
  void tap();

  Sprite& SoundButton;

 private:
  Screen& screen_;
  float bouncePeak_;
};

}  // namespace sparkle
