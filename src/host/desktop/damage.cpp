/*
 * Keeps a short list of boxes that do not overlap and together cover what has changed. Each added
 * box is grown, rounded outwards and clipped to the screen, and insert then folds into it whatever
 * it overlaps. A list that grows past kMostAreas goes to joinCheapestPair, which hands its joined
 * box back to insert.
 */
#include "host/desktop/damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

// Beyond this share of the screen, drawing it in parts costs more than drawing it whole.
constexpr float kMostOfTheScreen = 0.6f;

float areaOf(const engine::Rect& box) { return box.width() * box.height(); }

engine::Rect joined(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
          std::max(a.top, b.top)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
  // The comparisons are strict, so boxes that only share an edge stay apart: a right of 10 beside
  // a left of 10 is no overlap.
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

Damage::Damage(engine::Size screen, float margin)
    : screen_(engine::Rect::of(screen)), margin_(margin) {}

void Damage::add(const engine::Rect& box) {
  const engine::Rect grown = box.grown(margin_);
  const engine::Rect area = engine::Rect{std::floor(grown.left), std::floor(grown.bottom),
                                         std::ceil(grown.right), std::ceil(grown.top)}
                                .overlap(screen_);
  if (area.hasArea()) insert(area);
}

void Damage::insert(engine::Rect area) {
  // Joining two boxes may make one that overlaps a third.
  for (auto other = areas_.begin(); other != areas_.end();) {
    if (overlap(area, *other)) {
      area = joined(area, *other);
      areas_.erase(other);
      // A box already passed may overlap the larger area, and erase has invalidated the iterator.
      // Every restart follows an erase, so the loop ends.
      other = areas_.begin();
    } else {
      ++other;
    }
  }
  areas_.push_back(area);
  if (areas_.size() > kMostAreas) joinCheapestPair();
}

void Damage::addAll() { areas_.assign(1, screen_); }

float Damage::share() const {
  float covered = 0;
  // The areas never overlap, so their plain sum counts nothing twice.
  for (const engine::Rect& area : areas_) covered += areaOf(area);
  return covered / areaOf(screen_);
}

bool Damage::isMostOfTheScreen() const { return share() > kMostOfTheScreen; }

void Damage::joinCheapestPair() {
  std::size_t best[2]{0, 1};
  float leastAdded = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    for (std::size_t j = i + 1; j < areas_.size(); ++j) {
      // The cost is the unchanged ground that a join takes in. Two 10 by 10 boxes side by side
      // with a gap of 10 join to 30 by 10, which adds 300 - 100 - 100 = 100.
      const float added =
          areaOf(joined(areas_[i], areas_[j])) - areaOf(areas_[i]) - areaOf(areas_[j]);
      if (added < leastAdded) leastAdded = added, best[0] = i, best[1] = j;
    }
  }
  const engine::Rect pair = joined(areas_[best[0]], areas_[best[1]]);
  // The higher index goes first, as erasing the lower one would shift it.
  areas_.erase(areas_.begin() + static_cast<long>(best[1]));
  areas_.erase(areas_.begin() + static_cast<long>(best[0]));
  insert(pair);
}

}  // namespace host
