/*
 * Reads memory figures from Linux's /proc status files and from the C library's allocator and
 * scales them to MB, with a status field that isn't found coming out as 0 and not as an error.
 */
#include "bench/memory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace bench {
namespace {

// Skips word by word to `field`, which must include its colon, and takes the number after it:
// `VmHWM: 51200 kB` gives 50.
double megabytes(pid_t process, std::string_view field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != field;) continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

Resident residentNow() {
  std::ifstream status("/proc/self/status");
  Resident resident{};
  const std::pair<std::string_view, double*> fields[]{{"VmRSS:", &resident.all},
                                                      {"RssAnon:", &resident.own},
                                                      {"RssFile:", &resident.files},
                                                      {"RssShmem:", &resident.shared}};
  for (std::string word; status >> word;) {
    for (const auto& [name, value] : fields) {
      if (word == name && status >> *value) *value /= 1024;
    }
  }
  return resident;
}
double heapInUse() {
  // Blocks that the allocator mapped separately are missing from uordblks, so hblkhd is added.
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}
double peakMemory(pid_t process) { return megabytes(process, "VmHWM:"); }
void forgetPeakMemory() {
  // Writing 5 has Linux lower VmHWM to the current resident size. The flush makes a refused write
  // show in time for the check.
  std::ofstream clear("/proc/self/clear_refs");
  // Otherwise each later peak would be the highest of the whole run.
  if (!(clear << 5 << std::flush)) throw std::runtime_error("cannot reset the peak of memory");
}

}  // namespace bench
