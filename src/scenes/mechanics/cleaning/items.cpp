/*
 * Builds a sprite and a hidden marker for each row, and drives the markers of the whole family
 * together. The item's sprite comes first because its marker is usually attached to it. Pulsing
 * and showing are separate: HintPulse() animates markers that may still be hidden, and the show
 * methods reveal them.
 */
#include "scenes/mechanics/cleaning/items.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/hint_hand.h"

namespace sparkle::cleaning {
namespace {

constexpr int kWallHintZ = 9;

}  // namespace

Items::Items(Screen& screen, const Family& family) : screen_(screen), family_(family) {
  for (const ItemRow& row : family.rows) add(row);
}

Item& Items::add(const ItemRow& row) {
  // With two items built, the next is number 3. The name is held in a local because the picture
  // passed below is only a view of it.
  const std::string usualPicture = numbered(family_.stem, static_cast<int>(size()) + 1);
  Sprite& sprite = screen_.add({.picture = row.picture.empty() ? usualPicture : row.picture,
                                .at = row.place(),
                                .scale = family_.scale,
                                .z = family_.z,
                                .rotation = row.rotation,
                                .flipY = row.flipY});
  items_.push_back({sprite, addHint(sprite, row), row.place(), row.burst.value_or(row.at)});
  // The reference holds until the next add(), which may move the items in memory.
  return items_.back();
}

Sprite& Items::addHint(Sprite& item, const ItemRow& row) const {
  const float scale = family_.hintSizes.resting;
  if (family_.hintsAtDrops) {
    return screen_.add({.picture = kRingPicture,
                        .at = row.drop.value_or(row.at),
                        .scale = scale,
                        .z = kWallHintZ,
                        .visible = false});
  }
  // The item is not in the list yet, so size() is its index. The index is not checked: a family
  // with no points, or with fewer points than items, needs a hint in each row that has none to
  // use.
  const Vec2 point = row.hint ? *row.hint : family_.hints[family_.hints.size() == 1 ? 0 : size()];
  return screen_.addTo(
      item, {.picture = kRingPicture, .at = point, .scale = scale, .z = 1, .visible = false});
}

void Items::HintPulse() const {
  // A marker attached to an item inherits the item's scale. One at a water drop stands in the
  // scene by itself and needs the window's scale.
  const float unit = family_.hintsAtDrops ? screen_.layout().MinScale : 1;
  for (const Item& item : items_) {
    // Without this, a second call would leave two pulses working on one marker.
    item.ItemHint.stopActions();
    item.ItemHint.run(
        pulse(0.25s, family_.hintSizes.first * unit, family_.hintSizes.second * unit));
  }
}

void Items::showHint(std::size_t number) const {
  // Callers raise their count after the last piece as well, so with five items a 6 arrives here
  // and shows nothing.
  if (number >= 1 && number <= size()) items_[number - 1].ItemHint.show();
}

void Items::showPendingHints() const {
  for (const Item& item : items_) item.ItemHint.setVisible(item.isPending());
}

void Items::hideHints() const {
  for (const Item& item : items_) item.ItemHint.hide();
}

void Items::clearAway() const {
  hideHints();
  for (const Item& item : items_) item.sprite.setOpacity(0);
}

}  // namespace sparkle::cleaning
