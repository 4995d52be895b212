#include "bench/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace bench {
namespace {

double megabytes(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

double memoryNow() { return megabytes(getpid(), "VmRSS:"); }
Resident residentNow() {
  return {megabytes(getpid(), "RssAnon:"), megabytes(getpid(), "RssFile:"),
          megabytes(getpid(), "RssShmem:")};
}
double heapInUse() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}
double peakMemory(pid_t process) { return megabytes(process, "VmHWM:"); }
void forgetPeakMemory() { std::ofstream("/proc/self/clear_refs") << 5; }

}  // namespace bench
