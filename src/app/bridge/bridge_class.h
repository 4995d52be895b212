// The game's own words for everything that goes to Java.
#pragma once

#include "app/bridge/quorlatic.h"

namespace engine {
class Director;
}

namespace sparkle {

class BridgeClass {
 public:
  // `heightY` is the view's height in pixels at the launch.
  BridgeClass(engine::Director& director, float heightY);

  // The share of the screen's height that the bottom banner leaves free.
  float scaleMyView();
  // Back to the bottom banner.
  void hideAd();
  // A rectangle banner in place of the bottom banner.
  void showBoxAd();
  void showFullAd() { sdk_.showInterstitialAds(); }
  void MoreGame() { sdk_.showMoreApps(); }

 private:
  engine::Director& director_;
  Quorlatic sdk_;
  float heightY;
};

}  // namespace sparkle
