// Draws the matching puzzle's rounds: four different items, each new to its slot.
#pragma once

#include <array>
#include <bitset>

#include "engine/ports/random.h"

namespace sparkle::learning {

class MatchRound {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kItems = 16;

  // Each slot's item, from 1 to kItems.
  std::array<int, kSlots> draw(engine::Random& random);

 private:
  using ItemSet = std::bitset<kItems>;

  // For each slot, what it has shown since it last ran out of items.
  std::array<ItemSet, kSlots> UsedItemList;
};

}  // namespace sparkle::learning
