// A process's resident memory as Linux counts it, in MB of 1024 kB.
#pragma once

#include <sys/types.h>
#include <unistd.h>

namespace bench {

double memoryNow();
double peakMemory(pid_t process = getpid());
void forgetPeakMemory();

}  // namespace bench
