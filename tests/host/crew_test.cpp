/*
 * Puts one crew through jobs of different sizes and counts the calls made for each item.
 */
#include "host/desktop/crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace host {
namespace {

TEST(CrewTest, EachItemOfEachJobIsDoneOnceBeforeTheJobReturns) {
  Crew crew(3);
  // Zero covers the empty job, and 3 after 1000 covers a small job on a crew that has just
  // finished a large one.
  for (const std::size_t count : {0u, 1u, 2u, 5u, 1000u, 3u}) {
    std::vector<std::atomic<int>> done(count);
    crew.run(count, [&](std::size_t item) { ++done[item]; });
    for (std::size_t item = 0; item < count; ++item)
      ASSERT_EQ(done[item], 1) << item << " of " << count;
  }
}

}  // namespace
}  // namespace host
