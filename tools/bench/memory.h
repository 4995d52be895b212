// A process's resident memory as Linux counts it, in MB of 1024 kB.
#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace bench {

double memoryNow();
// Without what has been freed and is kept for later.
double heapInUse();
double peakMemory(pid_t process = getpid());
void forgetPeakMemory();

}  // namespace bench
