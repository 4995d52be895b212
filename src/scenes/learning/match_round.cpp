#include "scenes/learning/match_round.h"

namespace sparkle::learning {

std::array<int, MatchRound::kSlots> MatchRound::draw(engine::Random& random) {
  std::array<int, kSlots> items{};
  ItemSet inThisRound;
  for (int slot = 0; slot < kSlots; ++slot) {
    ItemSet& used = UsedItemList[slot];
    // A slot also runs out when earlier slots have taken the few items that it had left.
    if ((used | inThisRound).all()) used.reset();

    int drawn = random.below(kItems);
    while (used[drawn] || inThisRound[drawn]) drawn = random.below(kItems);
    used.set(drawn);
    inThisRound.set(drawn);
    items[slot] = drawn == 0 ? kItems : drawn;
  }
  return items;
}

}  // namespace sparkle::learning
