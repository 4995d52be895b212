// A process's resident memory as Linux counts it, in MB of 1024 kB.
#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace bench {

// All of it, and of that the process's own pages, the pages of files that it maps, such as its
// libraries, and its shared memory, such as what it shares with the display; read at once.
struct Resident {
  double all;
  double own;
  double files;
  double shared;
};
Resident residentNow();
// Without what has been freed and is kept for later.
double heapInUse();
double peakMemory(pid_t process = getpid());
void forgetPeakMemory();

}  // namespace bench
