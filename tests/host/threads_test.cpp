// The worker threads' rule: what fails on one reaches the thread that waits for it, or leaves the
// picture broken, and never ends the program.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/desktop/picture_decoder.h"
#include "host/desktop/worker_thread.h"

namespace host {
namespace {

// Long enough for any machine, so that a fault fails the test rather than hanging it.
constexpr std::chrono::seconds kPatience{10};

int ownNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); }

TEST(WorkerThreadTest, AFailingJobIsThrownToTheThreadThatWaitsAndTheJobsAfterItAreDropped) {
  WorkerThread worker;
  std::vector<int> done;
  worker.post([&] { done.push_back(1); });
  worker.post([] { throw std::runtime_error("no room"); });
  worker.post([&] { done.push_back(3); });
  EXPECT_THROW(worker.wait(), std::runtime_error);
  worker.post([&] { done.push_back(4); });
  EXPECT_NO_THROW(worker.wait());
  EXPECT_EQ(done, (std::vector<int>{1, 4}));
}

// Small pictures are worked out on one thread; one of the large set on three.
struct Shape {
  int width;
  int height;
  int density;
};
constexpr Shape kShapes[] = {{64, 48, 1}, {1024, 512, 2}};

// Its rows come until `failingRow`, which throws.
std::shared_ptr<Picture> failingPicture(Shape shape, int failingRow,
                                        const std::function<void()>& onFirstRow = {}) {
  return std::make_shared<Picture>(
      shape.width, shape.height,
      [=](int y, std::span<Uint32> row) {
        if (y == 0 && onFirstRow) onFirstRow();
        if (y == failingRow) throw std::runtime_error("the file is cut short");
        std::ranges::fill(row, 0xff00ff00);
      },
      shape.density, engine::Vec2{1.5f, 1.5f});
}

void expectBroken(const Picture& picture) {
  EXPECT_FALSE(picture.isOpaque());
  for (const float scale : {2.f, 1.5f, 1.f, 0.5f, 0.1f}) {
    const Level& level = picture.levelFor(scale, {scale, scale});
    EXPECT_TRUE(level.tiles.empty()) << scale;
    EXPECT_FALSE(level.ink.hasArea()) << scale;
  }
}

TEST(PictureTest, APictureWhoseRowsCannotBeHadIsBrokenForGoodAndSaysSoOnce) {
  for (const Shape shape : kShapes) {
    for (const int failingRow : {0, shape.height / 2, shape.height - 1}) {
      const auto picture = failingPicture(shape, failingRow);
      int reports = 0;
      picture->whenBroken([&] { ++reports; });
      EXPECT_NO_THROW(picture->prepare()) << shape.width << " " << failingRow;
      // Once failed, it does not try again.
      EXPECT_NO_THROW(picture->prepare()) << shape.width << " " << failingRow;
      expectBroken(*picture);
      EXPECT_EQ(reports, 1) << shape.width << " " << failingRow;
    }
  }
}

// The drawing thread waits for a picture that the decoder has begun.
TEST(PictureDecoderTest, APictureThatFailsThereIsBrokenAndTheProgramGoesOn) {
  PictureDecoder decoder;
  for (const Shape shape : kShapes) {
    std::binary_semaphore begun{0};
    const auto picture = failingPicture(shape, shape.height / 2, [&] { begun.release(); });
    decoder.add(picture);
    ASSERT_TRUE(begun.try_acquire_for(kPatience));
    expectBroken(*picture);
  }
}

TEST(PictureDecoderTest, ItWorksAtThePriorityOfTheThreadsThatWaitForIt) {
  PictureDecoder decoder;
  for (const Shape shape : kShapes) {
    std::binary_semaphore begun{0};
    std::atomic<int> nice = -100;
    std::thread::id decodedOn;
    const auto picture = failingPicture(shape, -1, [&] {
      nice = ownNice();
      decodedOn = std::this_thread::get_id();
      begun.release();
    });
    decoder.add(picture);
    ASSERT_TRUE(begun.try_acquire_for(kPatience));
    picture->prepare();
    EXPECT_NE(decodedOn, std::this_thread::get_id());
    EXPECT_EQ(nice, ownNice());
  }
}

}  // namespace
}  // namespace host
