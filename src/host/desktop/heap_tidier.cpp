#include "host/desktop/heap_tidier.h"

#include <malloc.h>

#include <utility>

namespace host {

HeapTidier::HeapTidier(GiveBack giveBack) : giveBack_(std::move(giveBack)) {}

void HeapTidier::frameShown(bool isNewScreen, bool wasLight) {
  if (isNewScreen) {
    framesToSettle_ = kFramesToSettle;
    isDue_ = false;
    return;
  }
  if (framesToSettle_ > 0 && --framesToSettle_ == 0) isDue_ = true;
  if (isDue_ && wasLight) {
    isDue_ = false;
    giveBack_();
  }
}

PageGiver::PageGiver(HeapTidier::GiveBack giveBack)
    : giveBack_(std::move(giveBack)), thread_([this](const std::stop_token& stop) { run(stop); }) {}

PageGiver::~PageGiver() {
  thread_.request_stop();
  thread_.join();
}

void PageGiver::start() {
  {
    const std::lock_guard lock(mutex_);
    isAsked_ = true;
  }
  asked_.notify_one();
}

void PageGiver::returnFreePages() { malloc_trim(0); }

void PageGiver::run(const std::stop_token& stop) {
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      if (!asked_.wait(lock, stop, [&] { return isAsked_; })) return;
      isAsked_ = false;
    }
    giveBack_();
  }
}

}  // namespace host
