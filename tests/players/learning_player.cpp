// Plays a few rounds of each of the matching puzzle's categories, and the alphabet from A to Z.
#include <array>
#include <string>
#include <utility>

#include "scenes/learning/alphabet_puzzle.h"
#include "scenes/learning/match_puzzle.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

using namespace learning;

constexpr std::array kTiles{"01_Fruit.png", "02_Vagetrable.png", "03_Food.png",
                            "04_Toy.png",   "05_Animal.png",     "06_Bird.png"};

// Returns a reference into the memory, so callers can count up through it. Each category has its
// own key.
int& roundsSeen(const Sight& sight, int category) {
  return sight.memory.counts["rounds of category " + std::to_string(category)];
}

// The first category is played on after its slots have run out of items.
bool hasSeenEnough(const Sight& sight, int category) {
  return roundsSeen(sight, category) > (category == 1 ? MatchRound::kItems + 2 : 2);
}

Gesture chooseCategory(const Sight& sight) {
  // Categories count from 1 and the tiles from 0. The first category not yet seen enough is
  // opened, and after the sixth the next button is pressed.
  for (int category = 1; category <= std::ssize(kTiles); ++category) {
    if (!hasSeenEnough(sight, category)) return sight.grab(kTiles[category - 1]).hold(0.5s);
  }
  return sight.grab("NextBtn.png").hold(0.5s);
}

Gesture matchShadows(const Sight& sight) {
  const auto& slots = dynamic_cast<const MatchPuzzle&>(sight.scene()).slots();
  const int category = sight.screen().game().CATEGORY;

  // Packs the slots' items into one number, each item a digit in base kItems: if that were 10,
  // items 3, 1 and 2 would give 312. A number other than the last one remembered counts as a new
  // round.
  int round = 0;
  for (const auto& slot : slots) round = round * MatchRound::kItems + slot.item;
  if (std::exchange(sight.memory.counts["round"], round) != round) ++roundsSeen(sight, category);
  // For any category but the first, this holds when the third round is counted, so that round is
  // left unplayed.
  if (hasSeenEnough(sight, category)) {
    sight.memory.wantsToLeave = true;
    return {};
  }

  const auto& slot = slots[sight.random.below(slots.size())];
  // An object still in motion is left alone, and the next call draws a slot again.
  if (slot.object->hasActions()) return {};
  return sight.grab(*slot.object).to(centreOf(*slot.shadow));
}

Gesture fitParts(const Sight& sight) {
  const auto& parts = dynamic_cast<const AlphabetPuzzle&>(sight.scene()).parts();
  const auto& part = parts[sight.random.below(parts.size())];
  // The draw may fall on a part already fitted or still moving; then this call does nothing.
  if (!part.isMissing() || part.PartThumb->hasActions()) return {};
  return sight.grab(*part.PartThumb).to(centreOf(*part.PartTarget));
}

const PlayerOf kPlayers[] = {{SceneId::kPuzzleLevel, chooseCategory},
                             {SceneId::kMatchPuzzle, matchShadows},
                             {SceneId::kAlphabetPuzzle, fitParts}};

}  // namespace
}  // namespace sparkle::test
