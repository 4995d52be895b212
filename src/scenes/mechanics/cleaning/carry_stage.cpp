/*
 * Follows one piece from the press that takes it to its drop or its return home. pick() takes only
 * waiting pieces, move() drags the held one until the probe meets the target, and lift() serves a
 * piece that has not been dropped. A marker's opacity goes from 255 to 0 on the drop and to 1 when
 * countOne() counts it; the derived stage decides when that happens.
 */
#include "scenes/mechanics/cleaning/carry_stage.h"

#include <algorithm>

namespace sparkle::cleaning {

void CarryStage::pick() {
  for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
    const Item& item = pieces_[piece];
    if (!isWaiting(piece) || !scene_.isTouched(item.sprite)) continue;
    scene_.CallSound(kPickClick);
    item.sprite.setZ(heldZ_);
    item.ItemHint.hide();
    held_ = piece;
    scene_.DragTarget = dragCodeOf(piece);
    taken(piece);
    return;
  }
}

void CarryStage::move(Vec2 finger) {
  const Item& item = pieces_[held_];
  scene_.FingerProbe.setPosition(finger + scene_.reach(kProbeOffset));
  item.sprite.setPosition(finger + scene_.reach(kPieceOffset));
  if (!scene_.FingerProbe.meets(targetOf(held_))) return;
  item.ItemHint.setOpacity(kDropped);
  // Cleared before dropped() runs, so that the rest of this touch no longer reaches the stage and
  // lift() cannot send the dropped piece home.
  scene_.DragTarget = kNothingHeld;
  scene_.park(scene_.FingerProbe);
  dropped(held_);
}

void CarryStage::lift() {
  const Item& item = pieces_[held_];
  item.ItemHint.show();
  item.sprite.setZ(pieces_.family().z);
  item.sprite.setPosition(scene_.at(item.home));
  scene_.park(scene_.FingerProbe);
  putBack(held_);
}

// Goes by index and not by the order of the drops: with pieces 0 and 2 both dropped, the first
// call counts 0 even if 2 landed earlier.
std::optional<std::size_t> CarryStage::countOne() {
  for (std::size_t piece = 0; piece < pieces_.size(); ++piece) {
    if (stateOf(piece) != kDropped) continue;
    pieces_[piece].ItemHint.setOpacity(kCounted);
    return piece;
  }
  return std::nullopt;
}

bool CarryStage::allCounted() const {
  return std::ranges::all_of(pieces_,
                             [](const Item& item) { return item.ItemHint.opacity() == kCounted; });
}

}  // namespace sparkle::cleaning
