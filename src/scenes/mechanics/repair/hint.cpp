/*
 * Dresses the hand's one sprite for a hint and then starts the motion that the hint asks for.
 */
#include "scenes/mechanics/repair/hint.h"

#include "scenes/kit/motions.h"

namespace sparkle::repair {

void showHint(const Screen& screen, HintHand& hand, const Hint& hint) {
  constexpr float kRingPeak = 1.1f;
  Sprite& sprite = hand.sprite();
  // Picture, scale, turn and flip are written every time, because the sprite still has those of
  // the hint before.
  sprite.setPicture(hint.isRing ? kRingPicture : kHandPicture);
  sprite.setScale(screen.scaled(hint.scale));
  sprite.setRotation(hint.rotation);
  sprite.setFlipY(hint.flipY);
  if (hint.isRing) {
    sprite.stopActions();
    sprite.show();
    sprite.setPosition(screen.at(hint.at));
    sprite.run(pulse(0.2s, screen.scaled(kRingPeak), screen.scaled(1)));
  } else if (hint.via.empty()) {
    hand.sweep(hint.at, hint.at + hint.by, hint.out, hint.back);
  } else {
    hand.goRound(hint.at, hint.via, hint.out);
  }
}

}  // namespace sparkle::repair
