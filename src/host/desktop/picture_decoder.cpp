#include "host/desktop/picture_decoder.h"

#include <algorithm>
#include <utility>

namespace host {

PictureDecoder::PictureDecoder() {
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
  for (unsigned i = 0; i < count; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
}

void PictureDecoder::add(std::weak_ptr<const Picture> picture) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(picture));
  arrival_.notify_one();
}

// A picture that fails is broken, and says so when it is drawn: `prepare` throws nothing.
void PictureDecoder::work(const std::stop_token& stop) {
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
