// What a frame changes on a screen that keeps the last frame's pixels, so that only that has to be
// drawn again.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace host {

// Boxes of the screen, in its units from the bottom left, that together hold all that is added.
// They lie on whole units and within the screen, and there are few of them: boxes that overlap
// become one, and so do those that would cost least to join, once there are too many.
class Damage {
 public:
  static constexpr std::size_t kMostAreas = 6;

  // `margin` grows each box added, on each side.
  Damage(engine::Size screen, float margin);

  void add(const engine::Rect& box);
  void addAll();
  // How much of the screen it covers, from 0 to 1.
  float share() const;
  // Whether it covers so much of the screen that it is as well drawn whole.
  bool isMostOfTheScreen() const;
  // Whether it is one box, the whole screen.
  bool isWhole() const { return areas_.size() == 1 && areas_.front() == screen_; }
  std::span<const engine::Rect> areas() const { return areas_; }

 private:
  void insert(engine::Rect area);
  void joinCheapestPair();

  engine::Rect screen_;
  float margin_;
  std::vector<engine::Rect> areas_;
};

// Pairs the items of two lists that are equal, keeping their order, and calls `unpaired` with each
// item of either list that is left. Whatever lies outside all of those items' boxes is drawn the
// same by both lists, in the same order.
template <typename Item, typename Equal, typename Unpaired>
void forEachUnpaired(std::span<const Item> before, std::span<const Item> after, Equal&& equal,
                     Unpaired&& unpaired) {
  // How far ahead to look for an item that stayed when others came or went.
  constexpr std::size_t kLookAhead = 8;
  std::size_t i = 0, j = 0;
  const auto findAhead = [&](const Item& item, std::span<const Item> list, std::size_t from) {
    const std::size_t end = std::min(list.size(), from + kLookAhead);
    for (std::size_t k = from; k < end; ++k) {
      if (equal(item, list[k])) return k;
    }
    return list.size();
  };
  while (i < before.size() && j < after.size()) {
    if (equal(before[i], after[j])) {
      ++i, ++j;
      continue;
    }
    const std::size_t inAfter = findAhead(before[i], after, j + 1);
    const std::size_t inBefore = findAhead(after[j], before, i + 1);
    if (inAfter < after.size() && (inBefore == before.size() || inAfter - j <= inBefore - i)) {
      for (; j < inAfter; ++j) unpaired(after[j]);
    } else if (inBefore < before.size()) {
      for (; i < inBefore; ++i) unpaired(before[i]);
    } else {
      unpaired(before[i++]);
      unpaired(after[j++]);
    }
  }
  for (; i < before.size(); ++i) unpaired(before[i]);
  for (; j < after.size(); ++j) unpaired(after[j]);
}

}  // namespace host
