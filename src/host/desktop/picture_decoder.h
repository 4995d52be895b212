// Decodes pictures in the background, so that they are ready by the time they are drawn.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/desktop/picture.h"

namespace host {

// Its threads work at the priority of those that draw: a frame that needs a picture waits for the
// thread that has begun it, which must not then lag behind the rest of the machine.
class PictureDecoder {
 public:
  PictureDecoder();

  // Pictures are taken in turn. One that is gone by its turn costs nothing.
  void add(std::weak_ptr<const Picture> picture);

 private:
  void work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any arrival_;
  std::deque<std::weak_ptr<const Picture>> waiting_;
  std::vector<std::jthread> workers_;
};

}  // namespace host
