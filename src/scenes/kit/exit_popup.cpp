/*
 * Shows and hides a popup by scale alone, and swaps the ads along with it. A tap on a button or
 * the back key leads to open(), and the panel's three buttons lead to leaving, closing or the page
 * of further games. PopupOpen tells the scene whether the popup holds the input, and it can go
 * down before the picture does.
 */
#include "scenes/kit/exit_popup.h"

#include <utility>

#include "engine/button.h"
#include "engine/director.h"
#include "scenes/kit/motions.h"

namespace sparkle {
namespace {

constexpr Prop kBackground{.picture = "PopupBg.png", .at = kScreenCentre, .scale = 0, .z = 550};
constexpr Prop kPanel{.picture = "ExitText.png", .at = Stretched{568, 100}, .scale = 0, .z = 551};
constexpr Seconds kOpeningTime = 0.25s;

// In the panel.
constexpr Vec2 kYesAt{900, 410};
constexpr Vec2 kNoAt{900, 280};
constexpr Vec2 kMoreAt{900, 150};

}  // namespace

ExitPopup::ExitPopup(Screen& screen, Behaviour behaviour)
    : screen_(screen),
      behaviour_(std::move(behaviour)),
      ExitPopupBackground(screen.add(kBackground)),
      ExitPopupPanel(screen.add(kPanel)) {
  // The buttons hang from the panel, so its scale grows and hides them as well.
  Node& ExitPopupMenu = ExitPopupPanel.addChild<Node>(0);
  const auto addItem = [&](std::string_view picture, Vec2 point, std::function<void()> onTap) {
    ExitPopupMenu.addChild<engine::Button>(0, screen.assets(), picture, std::move(onTap))
        .setPosition(point);
  };
  addItem("YesBtn.png", kYesAt, [this] { YesClick(); });
  addItem("NoBtn.png", kNoAt, [this] { NoClick(); });
  addItem("PopupMoreBtn.png", kMoreAt, [this] { MoreApp(); });
}

void ExitPopup::openFrom(Sprite& button, float bouncePeak) {
  button.run(buttonBounce(screen_, bouncePeak));
  screen_.CallSound(kButtonClick);
  open(kOpeningTime);
}

void ExitPopup::keyReleased(int keyCode) {
  // A key that comes while the panel is still growing is ignored.
  if (keyCode != engine::kBackKey || ExitPopupPanel.hasActions()) return;
  // The scale decides, not PopupOpen, which release() clears while the panel still shows.
  if (ExitPopupPanel.scale().x != 0) {
    close();
  } else {
    open(0s);
  }
}

void ExitPopup::open(Seconds duration) {
  PopupOpen = true;
  ExitPopupPanel.stopActions();
  ExitPopupBackground.stopActions();
  ExitPopupPanel.run(scaleTo(duration, screen_.scaled(1)));
  // The hook runs when the growth has ended, not at the tap.
  ExitPopupBackground.run(scaleTo(duration, screen_.scaled(PerAxis{1})), call(behaviour_.opened));
  screen_.game().ads.showBoxAd();
}

void ExitPopup::release() {
  PopupOpen = false;
  screen_.game().ads.hideAd();
}

void ExitPopup::close() {
  release();
  for (Sprite* part : {&ExitPopupPanel, &ExitPopupBackground}) {
    part->stopActions();
    part->setScale(0);
  }
}

void ExitPopup::click() {
  // Silence comes first, as the other order would cut off the click too.
  screen_.ports().audio.stopAllEffects();
  screen_.CallSound(kButtonClick);
}

void ExitPopup::YesClick() {
  release();
  click();
  behaviour_.leave();
}

void ExitPopup::NoClick() {
  close();
  click();
}

void ExitPopup::MoreApp() {
  // Exactly one of the three tests below holds, so the popup closes once, and only the moment
  // differs.
  const MoreOrder order = behaviour_.moreOrder;
  if (order == MoreOrder::kCloseFirst) close();
  click();
  if (order == MoreOrder::kBannerThenPage) close();
  screen_.game().ads.MoreGame();
  if (order == MoreOrder::kPageThenBanner) close();
}

void logReleasedKey(const Screen& screen, int keyCode) {
  screen.ports().log.debugf("Key with keycode %d released", keyCode);
}

}  // namespace sparkle
