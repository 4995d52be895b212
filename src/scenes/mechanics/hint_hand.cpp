#include "scenes/mechanics/hint_hand.h"

namespace sparkle {

HintHand::HintHand(Screen& screen, int z, std::string_view picture)
    : screen_(screen),
      sprite_(screen.add({.picture = picture, .at = kParkSpot, .z = z, .visible = false})) {}

void HintHand::pointAt(Place place, Vec2 bob) { sweep(place, place + bob, 0.5s, 0s); }

void HintHand::sweep(Place from, Place to, Seconds out, Seconds back) {
  sprite_.stopActions();
  sprite_.show();
  sprite_.setPosition(screen_.at(from));
  sprite_.run(forever(moveTo(out, screen_.at(to)), moveTo(back, screen_.at(from))));
}

}  // namespace sparkle
