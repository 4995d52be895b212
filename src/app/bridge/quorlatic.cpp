/*
 * Turns each operation into a Java call, found by its name on SPARKLE_AD_BRIDGE_CLASS, so the
 * strings here must match the Java side exactly.
 */
#include "app/bridge/quorlatic.h"

#include <sstream>

namespace sparkle {
namespace {

constexpr engine::JavaMethod method(const char* name) { return {SPARKLE_AD_BRIDGE_CLASS, name}; }

}  // namespace

int Quorlatic::getBannerHeight() {
  int height = 0;
  // An empty reply leaves the initial 0 and one without a leading number reads as 0, while "50px"
  // gives 50.
  std::istringstream(java_.callString(method("bannerHeight"))) >> height;
  return height;
}

void Quorlatic::showBannerAdsBottom() { java_.callVoid(method("bannerAdBottom")); }
void Quorlatic::hideBannerAds() { java_.callVoid(method("hideBanner")); }

void Quorlatic::showRectangleBanner(RectanglePosition position) {
  java_.callVoid(method("showRectangleBanner"), static_cast<int>(position));
}

void Quorlatic::hideRectangleBanner() { java_.callVoid(method("rectangleBannerHide")); }
void Quorlatic::showInterstitialAds() { java_.callVoid(method("interstitialAd")); }
void Quorlatic::showMoreApps() { java_.callVoid(method("moreApps")); }

}  // namespace sparkle
