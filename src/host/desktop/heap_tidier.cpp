/*
 * Counts frames after a new screen and, once kFramesToSettle have passed, calls giveBack_ after
 * the first light one. PageGiver runs such a callback on its worker thread.
 */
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

PageGiver::PageGiver(HeapTidier::GiveBack giveBack) : giveBack_(std::move(giveBack)) {}

PageGiver::~PageGiver() = default;

void PageGiver::start() {
  // One that is asked for and not yet begun serves this call too.
  if (isAsked_.exchange(true)) return;
  thread_.post([this] {
    // Lowered before the work starts, so that a call made during it posts another round.
    isAsked_ = false;
    try {
      giveBack_();
    } catch (...) {
    }
  });
}

void PageGiver::returnFreePages() { malloc_trim(0); }

}  // namespace host
