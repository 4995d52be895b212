/*
 * Checks the order in which draws are sent when those of one way are brought together. A case is
 * written as letters with boxes and its result as a string of indexes, so "021" means that the
 * third draw went before the second. A draw may pass another only if their boxes do not overlap,
 * or the picture would change.
 */
#include "host/desktop/batches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace host {
namespace {

using engine::Rect;

// Each draw is a letter, its way; '-' has none. Its box is given beside it.
struct Given {
  char way;
  Rect box;
};

std::string ordered(const std::vector<Given>& given) {
  // Only the addresses matter: each letter from a to z gets a texture pointer of its own.
  static const int kTextures[26] = {};
  std::vector<Draw> draws;
  for (const auto& [way, box] : given) {
    draws.push_back(
        {way == '-' ? std::nullopt : std::optional(DrawWay{&kTextures[way - 'a']}), box});
  }
  Batches batches;
  std::string order;
  // One digit for each draw, so a case can hold ten at most.
  for (const std::size_t i : batches.order(draws)) order += static_cast<char>('0' + i);
  return order;
}

// The middle box overlaps the left and the right one, while the one above touches none of the
// three.
constexpr Rect kLeft{0, 0, 10, 10}, kRight{20, 0, 30, 10}, kMiddle{5, 0, 25, 10},
    kAbove{0, 20, 10, 30};

// In "between two of a run", draw 3 overlaps neither b and joins draw 0, which gives "0312". In
// "the last run", draw 2 overlaps the b before it and stays behind it; draw 3 then joins draw 2,
// although it could have passed that b.
TEST(BatchesTest, DrawsComeForwardToTheirWayOnlyPastWhatTheyDoNotOverlap) {
  const struct {
    std::string_view name;
    std::vector<Given> draws;
    std::string_view order;
  } cases[] = {
      {"apart, one way", {{'a', kLeft}, {'a', kRight}}, "01"},
      {"apart, two ways", {{'a', kLeft}, {'b', kRight}, {'a', kAbove}}, "021"},
      {"over one of the other way", {{'a', kLeft}, {'b', kRight}, {'a', kMiddle}}, "012"},
      {"edges that only touch",
       {{'a', kLeft}, {'b', {10, 0, 20, 10}}, {'a', {20, 0, 30, 10}}},
       "021"},
      {"a corner that only touches", {{'a', kLeft}, {'b', {10, 10, 20, 20}}, {'a', kRight}}, "021"},
      // The first run of its way is behind one that it overlaps.
      {"the last run",
       {{'a', kLeft}, {'b', kMiddle}, {'a', kRight}, {'a', {26, 0, 30, 10}}},
       "0123"},
      {"between two of a run that passes by",
       {{'a', {12, 0, 18, 10}}, {'b', kLeft}, {'b', kRight}, {'a', {12, 0, 18, 10}}},
       "0312"},
      {"a chain", {{'a', kLeft}, {'b', kRight}, {'a', kAbove}, {'b', kMiddle}}, "0213"},
      {"without a way", {{'a', kLeft}, {'-', kRight}, {'a', kRight}}, "012"},
      {"nothing passes one without a way",
       {{'a', kLeft}, {'b', kRight}, {'-', kRight}, {'b', kRight}},
       "0123"},
  };
  for (const auto& [name, draws, order] : cases) EXPECT_EQ(ordered(draws), order) << name;
}

}  // namespace
}  // namespace host
