/*
 * Passes the turn from thumb to thumb: giveTurn() arms one, and its tap schedules the call for the
 * next. The deque is held by reference all the while, so it must outlive the last turn, and it
 * must not be empty.
 */
#include "scenes/mechanics/repair/tap_in_order.h"

#include <utility>

namespace sparkle::repair {
namespace {

constexpr Seconds kTurnOver = 0.5s;

void giveTurn(std::deque<Tool>& thumbs, std::size_t turn,
              const std::function<void(std::size_t)>& effect) {
  RepairFrame& frame = thumbs.front().frame;
  // With three thumbs from step 10, the taps enter 11, 12 and 13, and 13 is presented half a
  // second after the last.
  if (turn == thumbs.size()) return frame.ToolTrue();
  thumbs[turn].ArmingStep();
  frame.onTap(thumbs[turn].sprite(), [&frame, &thumbs, turn, effect] {
    frame.enter(frame.step() + 1);
    effect(turn);
    frame.scene.after(kTurnOver, [&thumbs, turn, effect] { giveTurn(thumbs, turn + 1, effect); });
  });
}

}  // namespace

void TapInOrder(std::deque<Tool>& thumbs, std::function<void(std::size_t)> effect) {
  giveTurn(thumbs, 0, std::move(effect));
}

Seconds popUp(Tool& thumb, std::string_view picture, Place place) {
  thumb.keepStill();
  Sprite& sprite = thumb.sprite();
  // The full size is read before the scale goes to 0, or the thumb would grow to nothing.
  // keepStill() comes first, so a half-finished pulse cannot distort that size.
  sprite.run(scaleTo(kTurnOver, sprite.scale()));
  sprite.setScale(0);
  sprite.setPicture(picture);
  sprite.setPosition(thumb.frame.scene.at(place));
  sprite.show();
  return kTurnOver;
}

Seconds flyTo(Tool& thumb, Place place, float scale) {
  const SceneBase& scene = thumb.frame.scene;
  thumb.keepStill();
  thumb.sprite().run(
      together(moveTo(kTurnOver, scene.at(place)), scaleTo(kTurnOver, scene.scaled(scale))));
  return kTurnOver;
}

}  // namespace sparkle::repair
