/*
 * Folds and unfolds the corner menu by sliding the home and sound buttons along slots counted from
 * MenuBase. A tap flips MenuOpen and sets sliding_, and the last step of the sound button's
 * sequence clears it and then calls slideEnded_.
 */
#include "scenes/kit/settings_menu.h"

#include <utility>

#include "scenes/kit/motions.h"

namespace sparkle {
namespace {

constexpr Place MenuBase = Stretched{50, 590};

}  // namespace

// All the menu's buttons start on MenuBase; z 201 keeps the settings button drawn above the other
// two while folded.
SettingsMenu::SettingsMenu(Screen& screen, Vec2 MenuStep, Stretched moreAppsParking,
                           std::function<void()> slideEnded)
    : SettingsButton(screen.add({.picture = "Settings.png", .at = MenuBase, .z = 201})),
      HomeButton(screen.add({.picture = "MenuBtn.png", .at = MenuBase, .z = 200})),
      soundSwitch(screen, MenuBase, kMenuBounce),
      screen_(screen),
      MenuStep(MenuStep),
      slideEnded_(std::move(slideEnded)) {
  addMoreAppsButton(screen, moreAppsParking);
}

void SettingsMenu::tapSettings() {
  SettingsButton.run(buttonBounce(screen_, kMenuBounce));
  screen_.CallSound(kButtonClick);
  MenuAnimation();
}

void SettingsMenu::MenuAnimation() {
  sliding_ = true;
  const Action endSlide = call([this] {
    sliding_ = false;
    slideEnded_();
  });
  MenuOpen = !MenuOpen;
  if (MenuOpen) {
    SettingsButton.run(buttonBounce(screen_, kMenuBounce));
    HomeButton.run(slideTo(1));
    soundSwitch.SoundButton.run(slideTo(1), slideTo(2), endSlide);
  } else {
    // Both sequences last 1 s: the sound button reaches slot 1 at 0.8 s, and from there the two go
    // home together.
    HomeButton.run(delay(0.6s), slideTo(1), slideTo(0));
    soundSwitch.SoundButton.run(delay(0.4s), slideTo(2), slideTo(1), slideTo(0), endSlide);
  }
}

// Slot 2 of a menu that unfolds right is 50 + 2 * 90 = 230 across, at height 590.
Action SettingsMenu::slideTo(int slot) const {
  return moveTo(0.2s, screen_.at(MenuBase + MenuStep * static_cast<float>(slot)));
}

Sprite& addMoreAppsButton(Screen& screen, Stretched parking) {
  Sprite& MoreAppsButton = screen.add({.picture = "MoreApps.png", .at = parking, .z = 200});
  MoreAppsButton.run(pulse(0.5s, screen.scaled(0.9f), screen.scaled(1)));
  return MoreAppsButton;
}

}  // namespace sparkle
