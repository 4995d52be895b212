/*
 * Swaps the bottom and rectangle banners by paired SDK calls, and works out what share of the
 * height a banner leaves.
 */
#include "app/bridge/bridge_class.h"

#include "engine/director.h"

namespace sparkle {

BridgeClass::BridgeClass(engine::Director& director, float heightY)
    : director_(director), sdk_(director.ports().java), heightY(heightY) {}

float BridgeClass::scaleMyView() {
  engine::Log& log = director_.ports().log;
  const float window = director_.windowSize().height;
  // The SDK's answer counts against heightY, not the present window: 100 at a heightY of 800 takes
  // 150 of a 1200 window, so the scale is 0.875.
  const float banner = window * static_cast<float>(sdk_.getBannerHeight()) / heightY;
  log.debugf("velmorant(Banner Height :: %f)", banner);
  const float scale = 1 - banner / window;
  log.debugf("velmorant(Banner scale :: %f)", scale);
  return scale;
}

void BridgeClass::hideAd() {
  sdk_.showBannerAdsBottom();
  sdk_.hideRectangleBanner();
}

void BridgeClass::showBoxAd() {
  sdk_.showRectangleBanner(Quorlatic::RectanglePosition::kBesideExitPopup);
  sdk_.hideBannerAds();
}

}  // namespace sparkle
