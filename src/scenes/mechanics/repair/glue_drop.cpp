#include "scenes/mechanics/repair/glue_drop.h"

#include <utility>

namespace sparkle::repair {

void GlueDrop::DropAnim(const Drip& drip, const std::vector<Sprite*>& marks, Callback set,
                        const Action& comeIn) {
  drop_.show();
  drop_.setPosition(scene_.at(drip.from));
  drop_.run(forever(moveTo(0.25s, scene_.at(drip.to)), moveTo(0s, scene_.at(drip.from))));
  for (Sprite* mark : marks) mark->run(comeIn);
  tube_.frame.clicks(5, 0s, 0.4s);

  scene_.after(kGlueTime, [this, set = std::move(set)] {
    drop_.stopActions();
    drop_.hide();
    tube_.dropGrip();
    set();
  });
}

}  // namespace sparkle::repair
