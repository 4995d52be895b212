/*
 * Turns each way of pointing into a start position and an endless motion, and hands both to
 * begin(), which replaces whatever the hand was doing. Places are converted to screen positions at
 * the call, so a running motion keeps the coordinates it started with.
 */
#include "scenes/mechanics/hint_hand.h"

#include <utility>
#include <vector>

#include "scenes/kit/motions.h"

namespace sparkle {

HintHand::HintHand(Screen& screen, int z)
    : screen_(screen),
      sprite_(screen.add({.picture = kHandPicture, .at = kParkSpot, .z = z, .visible = false})) {}

void HintHand::pointAt(Place place, Vec2 bob) { sweep(place, place + bob, 0.5s, 0s); }

void HintHand::sweep(Place from, Place to, Seconds out, Seconds back) {
  begin(screen_.at(from), shuttle(screen_.at(from), screen_.at(to), out, back));
}

void HintHand::pointNear(Place target, Vec2 offset, Vec2 bob) {
  const Vec2 from = screen_.at(target) + screen_.reach(offset);
  begin(from, shuttle(from, from + screen_.reach(bob), 0.5s, 0s));
}

void HintHand::goRound(Place start, std::span<const Uniform> via, Seconds each) {
  std::vector<Action> legs;
  for (const Uniform corner : via) legs.push_back(moveTo(each, screen_.at(corner)));
  // The last leg closes the loop without a jump: two corners give three legs, so a round takes
  // three times `each`.
  legs.push_back(moveTo(each, screen_.at(start)));
  begin(screen_.at(start), forever(sequence(std::move(legs))));
}

void HintHand::begin(Vec2 start, Action motion) {
  sprite_.stopActions();
  sprite_.show();
  sprite_.setPosition(start);
  sprite_.run(std::move(motion));
}

}  // namespace sparkle
