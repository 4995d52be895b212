#include "scenes/mechanics/repair/hint.h"

#include <vector>

#include "scenes/kit/motions.h"

namespace sparkle::repair {
namespace {

Action roundTrip(const Screen& screen, const Hint& hint) {
  std::vector<Action> legs;
  for (const Uniform corner : hint.via) legs.push_back(moveTo(hint.out, screen.at(corner)));
  legs.push_back(moveTo(hint.out, screen.at(hint.at)));
  return sequence(std::move(legs));
}

}  // namespace

void showHint(const Screen& screen, HintHand& hand, const Hint& hint) {
  Sprite& sprite = hand.sprite();
  sprite.setPicture(hint.isRing ? "BlueHint.png" : "Handd.png");
  sprite.setScale(screen.scaled(hint.scale));
  sprite.setRotation(hint.rotation);
  sprite.setFlipY(hint.flipY);
  hand.sweep(hint.at, hint.at + hint.by, hint.out, hint.back);
  if (!hint.isRing && hint.via.empty()) return;

  sprite.stopActions();
  sprite.run(hint.isRing ? pulse(0.2s, screen.scaled(1.1f), screen.scaled(1))
                         : forever(roundTrip(screen, hint)));
}

}  // namespace sparkle::repair
