#include "host/desktop/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace host {
namespace {

using engine::Rect;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Letters stand for what is drawn, in order; the result is each letter left unpaired.
std::string unpaired(std::string_view before, std::string_view after) {
  std::string left;
  forEachUnpaired<char>(before, after, std::equal_to<>(), [&](char item) { left += item; });
  return left;
}

TEST(DamageTest, OnlyWhatCameWentOrChangedIsLeftUnpaired) {
  const struct {
    std::string_view before, after, left;
  } cases[] = {
      {"abcdef", "abcdef", ""},
      {"abcdef", "abXdef", "cX"},
      {"abcdef", "abcXdef", "X"},
      {"abcdef", "abdef", "c"},
      {"abcdef", "Xbcdef", "aX"},
      {"abcdef", "abcdefXY", "XY"},
      {"", "ab", "ab"},
      {"abc", "", "abc"},
      // A move to another place in the order.
      {"abcdef", "abdecf", "cc"},
      // Two that change places: one of them is left, on either side.
      {"ab", "ba", "bb"},
  };
  for (const auto& [before, after, left] : cases) {
    std::string sortedLeft = unpaired(before, after), expected(left);
    std::ranges::sort(sortedLeft);
    std::ranges::sort(expected);
    EXPECT_EQ(sortedLeft, expected) << before << " to " << after;
  }
}

// Whatever the lists, the items that are paired are equal and keep their order, so outside the
// boxes of those left each pixel is drawn by the same items in the same order.
TEST(DamageTest, PairedItemsKeepTheirOrderHoweverMuchTheListsDiffer) {
  const std::string_view before = "abcabcabcdddxyzabcabc", after = "cbacbadddzyxabcXYZabcab";
  std::string keptBefore(before), keptAfter(after);
  forEachUnpaired<char>(before, after, std::equal_to<>(), [&](const char& item) {
    const bool isBefore = &item >= before.data() && &item < before.data() + before.size();
    (isBefore ? keptBefore[&item - before.data()] : keptAfter[&item - after.data()]) = '-';
  });
  std::erase(keptBefore, '-');
  std::erase(keptAfter, '-');
  EXPECT_EQ(keptBefore, keptAfter);
  EXPECT_GT(keptBefore.size(), 10u);
}

TEST(DamageTest, BoxesGrowToWholeUnitsWithinTheScreenAndJoinWhereTheyOverlap) {
  Damage damage({100, 50}, 1);
  damage.add({10.5f, 10.5f, 20.2f, 20.2f});
  damage.add({-5, 40, 3, 60});
  EXPECT_THAT(damage.areas(), UnorderedElementsAreArray<Rect>({{9, 9, 22, 22}, {0, 39, 4, 50}}));
  // It overlaps both, and joins them into one.
  damage.add({2, 15, 12, 45});
  EXPECT_THAT(damage.areas(), ElementsAre(Rect{0, 9, 22, 50}));
  damage.add({200, 0, 300, 10});
  EXPECT_THAT(damage.areas(), ElementsAre(Rect{0, 9, 22, 50}));
  EXPECT_FALSE(damage.isMostOfTheScreen());
  damage.addAll();
  EXPECT_THAT(damage.areas(), ElementsAre(Rect{0, 0, 100, 50}));
  EXPECT_TRUE(damage.isMostOfTheScreen());
}

TEST(DamageTest, ManyBoxesBecomeAFewThatHoldThemAllJoiningNeighboursFirst) {
  Damage damage({1000, 1000}, 0);
  // Pairs of near neighbours, far from the other pairs.
  std::vector<Rect> pairs;
  for (std::size_t pair = 0; pair < Damage::kMostAreas; ++pair) {
    const auto x = static_cast<float>(pair * 80);
    damage.add({x, 500, x + 10, 510});
    damage.add({x + 12, 500, x + 22, 510});
    pairs.push_back({x, 500, x + 22, 510});
  }
  EXPECT_THAT(damage.areas(), UnorderedElementsAreArray(pairs));
  damage.add({900, 900, 910, 910});
  EXPECT_EQ(damage.areas().size(), Damage::kMostAreas);
}

}  // namespace
}  // namespace host
