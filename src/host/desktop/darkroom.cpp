#include "host/desktop/darkroom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace host {
Darkroom::Darkroom() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
  for (unsigned i = 0; i < count; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void Darkroom::add(std::weak_ptr<const Picture> picture) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(picture));
  arrival_.notify_one();
}

void Darkroom::work(const std::stop_token& stop) {
  // Behind the threads that draw, which a frame waits for. Here a nice value is a thread's own,
  // which the threads that it starts to help with a large picture inherit.
  constexpr int kBackgroundNice = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
  std::unique_lock lock(mutex_);
  while (arrival_.wait(lock, stop, [&] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const auto picture = waiting_.front().lock();
    waiting_.pop_front();
    lock.unlock();
    if (picture) picture->prepare();
    lock.lock();
  }
}

}  // namespace host
