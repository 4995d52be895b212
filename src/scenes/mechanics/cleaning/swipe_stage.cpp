#include "scenes/mechanics/cleaning/swipe_stage.h"

#include <algorithm>

namespace sparkle::cleaning {
namespace {

constexpr int kOpacityPerStroke = 51;

}  // namespace

const Node* SwipeStage::nextTarget() const {
  const auto web = std::ranges::find_if(webs_, &Item::isPending);
  return web == webs_.end() ? nullptr : &web->sprite;
}

void SwipeStage::work(const Node& probe) {
  const auto web =
      std::ranges::find_if(webs_, [&](const Item& item) { return probe.meets(item.sprite); });
  scrub(web != webs_.end());
  if (web != webs_.end()) WebSwipe(*web);
}

void SwipeStage::WebSwipe(Item& web) {
  // A cleared web takes one more stroke before it is out of the way.
  if (!web.isPending()) {
    scene_.park(web.sprite);
    return;
  }
  web.sprite.setOpacity(web.sprite.opacity() - kOpacityPerStroke);
  if (web.sprite.opacity() == 0) scene_.ParticalCleanStars(web, webs_.family());
}

}  // namespace sparkle::cleaning
