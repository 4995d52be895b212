// The popup that asks whether to leave. While it is open, a rectangle banner replaces the bottom
// one.
#pragma once

#include <functional>

#include "scenes/kit/screen.h"

namespace sparkle {

// The order in which the More button does its work.
enum class MoreOrder {
  kPageThenBanner,  // Click, the page of further games, the bottom banner.
  kBannerThenPage,  // Click, the bottom banner, the page.
  kCloseFirst,      // The bottom banner, click, the page.
};

class ExitPopup {
 public:
  struct Behaviour {
    std::function<void()> leave;
    std::function<void()> opened = [] {};
    MoreOrder moreOrder = MoreOrder::kPageThenBanner;
  };

  // Builds it hidden.
  ExitPopup(Screen& screen, Behaviour behaviour);

  bool isOpen() const { return PopupOpen; }
  // Bounces the `button` that was tapped, and grows the popup.
  void openFrom(Sprite& button, float bouncePeak);
  // The back key opens and closes the popup, at once and in silence.
  void keyReleased(int keyCode);
  // Gives the bottom banner back, but leaves the popup on screen for the scene's last moments.
  void release();

 private:
  void open(Seconds duration);
  void close();
  void click();
  void YesClick();
  void NoClick();
  void MoreApp();

  Screen& screen_;
  Behaviour behaviour_;
  // Hidden means scale 0.
  Sprite& ExitPopupBackground;
  Sprite& ExitPopupPanel;
  bool PopupOpen = false;
};

// Every scene with a popup logs every key that reaches it.
void logReleasedKey(const Screen& screen, int keyCode);

}  // namespace sparkle
