// Times the real program from its start to its first frame, against a bare window.
#pragma once

namespace bench {

// Prints the best of several launches of each. It needs a display.
void compareLaunches();

}  // namespace bench
