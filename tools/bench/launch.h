// Times the real program from its start to its first frame, against a bare window.
#pragma once

namespace bench {

// The best of several launches of each, in a window of `width` by `height`.
struct Launches {
  double gameMilliseconds;
  double gameMegabytes;
  double bareMilliseconds;
  double bareMegabytes;
};

// Prints them. It needs a display.
Launches compareLaunches(int width, int height);

}  // namespace bench
