// When the heap gives its free pages back to the system. While a screen is being built, what the
// last one freed is kept for its pictures: a page given back costs a fault when it is asked for
// again. What is still free once the screen has settled is left over from the order in which
// memory came and went, and without this the game would hold more after each tour of its scenes.
#pragma once

#include <functional>

namespace host {

class HeapTidier {
 public:
  using GiveBack = std::function<void()>;

  // About a second of frames.
  static constexpr int kFramesToSettle = 60;

  explicit HeapTidier(GiveBack giveBack);

  // Once a frame, after it is shown. Giving pages back takes a few milliseconds, so it waits for a
  // frame that cost little.
  void frameShown(bool isNewScreen, bool wasLight);

 private:
  GiveBack giveBack_;
  int framesToSettle_ = 0;
  bool isDue_ = false;
};

}  // namespace host
