#include "scenes/mechanics/repair/hint.h"

#include <utility>
#include <vector>

#include "scenes/kit/motions.h"

namespace sparkle::repair {
namespace {

Action motionOf(const Screen& screen, const Hint& hint) {
  if (hint.isRing) return pulse(0.2s, screen.scaled(1.1f), screen.scaled(1));
  const Vec2 start = screen.at(hint.at);
  if (hint.via.empty()) {
    return forever(moveTo(hint.out, screen.at(hint.at + hint.by)), moveTo(hint.back, start));
  }
  std::vector<Action> legs;
  for (const Uniform corner : hint.via) legs.push_back(moveTo(hint.out, screen.at(corner)));
  legs.push_back(moveTo(hint.out, start));
  return forever(sequence(std::move(legs)));
}

}  // namespace

void showHint(const Screen& screen, HintHand& hand, const Hint& hint) {
  Sprite& sprite = hand.sprite();
  sprite.setPicture(hint.isRing ? "BlueHint.png" : "Handd.png");
  sprite.setScale(screen.scaled(hint.scale));
  sprite.setRotation(hint.rotation);
  sprite.setFlipY(hint.flipY);
  sprite.setPosition(screen.at(hint.at));
  sprite.show();
  sprite.stopActions();
  sprite.run(motionOf(screen, hint));
}

}  // namespace sparkle::repair
