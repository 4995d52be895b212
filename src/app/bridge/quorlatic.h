// The thin layer over the ad SDK's Java bridge class: one operation for each of its static methods.
#pragma once

#include "engine/ports/java.h"

namespace sparkle {

class Quorlatic {
 public:
  // Travels to Java as an int; what it means on screen is the SDK's business.
  enum class RectanglePosition { kBesideExitPopup = 4 };

  explicit Quorlatic(engine::Java& java) : java_(java) {}

  // In pixels; 0 if the SDK does not answer with a number.
  int getBannerHeight();
  void showBannerAdsBottom();
  void hideBannerAds();
  void showRectangleBanner(RectanglePosition position);
  void hideRectangleBanner();
  void showInterstitialAds();
  void showMoreApps();

 private:
  engine::Java& java_;
};

}  // namespace sparkle
