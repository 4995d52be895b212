#include "bench/recording.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "support/driver.h"

namespace bench {

using namespace sparkle::test;

// A tour ends in the level screen, which scrolls for 4 s as it opens. The memory is read once it
// has come to rest, as a family's game would be.
constexpr std::chrono::seconds kRestAfterTour{6};

Recording::Recording(const std::vector<std::string>& boards, int tours, sparkle::Size window) {
  const pid_t child = file_ ? fork() : -1;
  if (child == 0) _exit(record(boards, tours, window) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) {
    throw std::runtime_error("the tours could not be recorded");
  }
  std::rewind(file_.get());
}

bool Recording::record(const std::vector<std::string>& boards, int tours, sparkle::Size window) {
  Rig rig({.window = window});
  int tour = 1;
  rig.afterEachDeed = [&](const Deed& deed) {
    const Entry entry{deed, rig.screen().id(), tour};
    std::fwrite(&entry, sizeof entry, 1, file_.get());
  };
  for (; tour <= tours; ++tour) {
    for (const std::string& name : boards) {
      Driver driver(rig);
      const Board& board = *std::ranges::find(kBoards, name, &Board::name);
      if (driver.openBoard(board) && driver.playToLevelSelect()) continue;
      std::cerr << name << " STUCK " << driver.trouble() << '\n';
      return false;
    }
    rig.wait(kRestAfterTour);
  }
  return std::fflush(file_.get()) == 0;
}

std::optional<Recording::Entry> Recording::next() {
  Entry entry;
  if (std::fread(&entry, sizeof entry, 1, file_.get()) != 1) return std::nullopt;
  return entry;
}

}  // namespace bench
