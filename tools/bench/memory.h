// A process's resident memory as Linux counts it, in MB of 1024 kB.
#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace bench {

double memoryNow();
// Of that: the process's own pages, the pages of files that it maps, such as its libraries, and the
// pages that it shares with the display.
struct Resident {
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
