/*
 * Lets a drop fall over and over while the marks come in and the clicks sound, then ends it with
 * one delayed call that hides the drop, frees the tube's grip and runs `set`.
 */
#include "scenes/mechanics/repair/glue_drop.h"

#include <utility>

#include "scenes/kit/motions.h"

namespace sparkle::repair {
namespace {

constexpr Prop kDrop{.picture = "Glue_Drop.png", .scale = 0.8f, .z = 50, .visible = false};
constexpr Seconds kFallTime = 0.25s;
constexpr int kClicks = 5;

}  // namespace

GlueDrop::GlueDrop(Tool& tube) : tube_(tube), scene_(tube.frame.scene), drop_(scene_.add(kDrop)) {}

void GlueDrop::DropAnim(const Drip& drip, const std::vector<Sprite*>& marks, Callback set,
                        const Action& comeIn) {
  drop_.show();
  drop_.setPosition(scene_.at(drip.from));
  drop_.run(shuttle(scene_.at(drip.from), scene_.at(drip.to), kFallTime));
  for (Sprite* mark : marks) mark->run(comeIn);
  // Five clicks share the 2 s, so they come at 0, 0.4, 0.8, 1.2 and 1.6 s.
  tube_.frame.clicks(kClicks, 0s, kGlueTime / kClicks);

  scene_.after(kGlueTime, [this, set = std::move(set)] {
    drop_.stopActions();
    drop_.hide();
    tube_.dropGrip();
    set();
  });
}

}  // namespace sparkle::repair
