#include "host/desktop/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace host {
namespace {

TEST(ThreadPoolTest, EachItemOfEachJobIsDoneOnceBeforeTheJobReturns) {
  ThreadPool pool(3);
  for (const std::size_t count : {0u, 1u, 2u, 5u, 1000u, 3u}) {
    std::vector<std::atomic<int>> done(count);
    pool.run(count, [&](std::size_t item) { ++done[item]; });
    for (std::size_t item = 0; item < count; ++item)
      ASSERT_EQ(done[item], 1) << item << " of " << count;
  }
}

// Whether it is the thread that asked or a helper that meets the failing item.
TEST(ThreadPoolTest, AFailingItemIsThrownToTheCallerAndThePoolWorksOn) {
  ThreadPool pool(3);
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool onCaller : {true, false, true, false}) {
    std::atomic<bool> failed = false, callerWorked = false, helped = false;
    const auto work = [&](std::size_t) {
      const bool isCaller = std::this_thread::get_id() == caller;
      (isCaller ? callerWorked : helped) = true;
      // So that both the caller and a helper take an item, whichever comes late.
      while (!callerWorked || !helped) std::this_thread::yield();
      if (isCaller == onCaller && !failed.exchange(true)) throw std::runtime_error("no room");
    };
    EXPECT_THROW(pool.run(100, work), std::runtime_error) << onCaller;
    std::vector<std::atomic<int>> done(50);
    pool.run(done.size(), [&](std::size_t item) { ++done[item]; });
    for (std::size_t item = 0; item < done.size(); ++item) ASSERT_EQ(done[item], 1) << item;
  }
}

}  // namespace
}  // namespace host
