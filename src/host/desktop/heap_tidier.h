// When the heap gives its free pages back to the system. While a screen is being built, what the
// last one freed is kept for its pictures: a page given back costs a fault when it is asked for
// again. What is still free once the screen has settled is left over from the order in which
// memory came and went, and without this the game would hold more after each tour of its scenes.
#pragma once

#include <atomic>
#include <functional>

#include "host/desktop/worker_thread.h"

namespace host {

class HeapTidier {
 public:
  using GiveBack = std::function<void()>;

  // About a second of frames.
  static constexpr int kFramesToSettle = 60;

  explicit HeapTidier(GiveBack giveBack);

  // Once a frame, after it is shown. Giving pages back takes several milliseconds, so it waits for
  // a frame that cost little, and leaves the most of its step free.
  void frameShown(bool isNewScreen, bool wasLight);

 private:
  GiveBack giveBack_;
  int framesToSettle_ = 0;
  bool isDue_ = false;
};

// Gives the heap's free pages back on a thread of its own. The game sleeps for most of a frame that
// cost little, and the pages go back in that time, where the next frame would otherwise have waited
// for them. Giving pages back is only a saving: one that fails leaves them where they are, and the
// next is tried as ever.
class PageGiver {
 public:
  explicit PageGiver(HeapTidier::GiveBack giveBack = returnFreePages);
  PageGiver(const PageGiver&) = delete;
  PageGiver& operator=(const PageGiver&) = delete;
  // Waits for pages that are going back.
  ~PageGiver();

  // Returns at once. Asked while it is at work, it gives back once more when it is done.
  void start();

 private:
  static void returnFreePages();

  HeapTidier::GiveBack giveBack_;
  std::atomic<bool> isAsked_ = false;
  WorkerThread thread_;
};

}  // namespace host
