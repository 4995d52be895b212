#include "host/desktop/heap_tidier.h"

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

}  // namespace host
