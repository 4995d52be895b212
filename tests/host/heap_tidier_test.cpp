#include "host/desktop/heap_tidier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kSettle = HeapTidier::kFramesToSettle;

// Each frame is a letter: 'n' shows a new screen, 'l' costs little and 'h' costs much. Gives the
// frames after which the pages were given back.
std::vector<int> givenBackAfter(const std::string& frames) {
  std::vector<int> given;
  int frame = 0;
  HeapTidier tidier([&] { given.push_back(frame); });
  for (; frame < static_cast<int>(frames.size()); ++frame) {
    tidier.frameShown(frames[frame] == 'n', frames[frame] != 'h');
  }
  return given;
}

std::string light(int frames) { return std::string(frames, 'l'); }

TEST(HeapTidierTest, GivesBackOnceWhenANewScreenHasSettled) {
  EXPECT_THAT(givenBackAfter("n" + light(kSettle - 1)), IsEmpty());
  EXPECT_THAT(givenBackAfter("n" + light(3 * kSettle)), ElementsAre(kSettle));
  EXPECT_THAT(givenBackAfter(light(3 * kSettle)), IsEmpty());
}

TEST(HeapTidierTest, WaitsForAFrameThatCostLittle) {
  EXPECT_THAT(givenBackAfter("n" + light(kSettle - 1) + "hhh" + light(2)),
              ElementsAre(kSettle + 3));
  // A heavy frame while the screen settles changes nothing.
  EXPECT_THAT(givenBackAfter("nh" + light(kSettle)), ElementsAre(kSettle));
}

TEST(HeapTidierTest, AnotherScreenStartsTheWaitAgain) {
  const int half = kSettle / 2;
  EXPECT_THAT(givenBackAfter("n" + light(half) + "n" + light(kSettle)),
              ElementsAre(half + 1 + kSettle));
  // One that comes while the pages are due puts them off too.
  EXPECT_THAT(givenBackAfter("n" + light(kSettle - 1) + "hn" + light(kSettle)),
              ElementsAre(2 * kSettle + 1));
  EXPECT_THAT(givenBackAfter("n" + light(kSettle) + "n" + light(kSettle)),
              ElementsAre(kSettle, 2 * kSettle + 1));
}

TEST(PageGiverTest, GivesBackOnAThreadOfItsOwnAndOnceMoreIfAskedWhileBusy) {
  // Long enough for any machine, so that a fault fails the test rather than hanging it.
  constexpr std::chrono::seconds kPatience{10};
  std::counting_semaphore<> begun{0}, mayEnd{0};
  std::atomic<int> ended = 0;
  std::thread::id givenOn;
  std::jthread lateEnd;
  {
    PageGiver giver([&] {
      givenOn = std::this_thread::get_id();
      begun.release();
      EXPECT_TRUE(mayEnd.try_acquire_for(kPatience));
      ++ended;
    });
    giver.start();
    // It has returned, with the pages still going back.
    ASSERT_TRUE(begun.try_acquire_for(kPatience));
    EXPECT_NE(givenOn, std::this_thread::get_id());
    giver.start();
    giver.start();
    mayEnd.release();
    ASSERT_TRUE(begun.try_acquire_for(kPatience));
    // It is still at work as the giver ends.
    lateEnd = std::jthread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      mayEnd.release(2);
    });
  }
  // The last was waited for, and no third came.
  EXPECT_EQ(ended, 2);
}

// Pages that cannot go back stay where they are, and the game goes on.
TEST(PageGiverTest, AGivingBackThatFailsEndsNothingAndTheNextIsTried) {
  constexpr std::chrono::seconds kPatience{10};
  std::counting_semaphore<> given{0};
  std::atomic<int> tries = 0;
  PageGiver giver([&] {
    const int attempt = ++tries;
    given.release();
    if (attempt == 1) throw std::runtime_error("busy");
  });
  giver.start();
  ASSERT_TRUE(given.try_acquire_for(kPatience));
  giver.start();
  ASSERT_TRUE(given.try_acquire_for(kPatience));
  EXPECT_EQ(tries, 2);
}

}  // namespace
}  // namespace host
