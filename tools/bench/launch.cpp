#include "bench/launch.h"

#include <sys/wait.h>
#include <ext/stdio_filebuf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <stdexcept>
#include <string>

#include "bench/memory.h"
#include "support/fake_ports.h"

namespace bench {
namespace {

constexpr int kLaunches = 9;

// Its first frame is up once it has written `sign` to its standard error so many `times`.
struct Program {
  std::string path;
  std::string argument;
  std::string_view sign;
  int times;
};

struct Launch {
  double milliseconds = INFINITY;
  double megabytes = 0;
};

Launch launch(const Program& program) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + program.path);
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    // The player's own settings stay as they are.
    setenv("XDG_DATA_HOME", (sparkle::test::assetDirectory().parent_path() / "bench").c_str(), 1);
    execl(program.path.c_str(), program.path.c_str(), program.argument.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  close(ends[1]);

  __gnu_cxx::stdio_filebuf<char> errors(ends[0], std::ios::in);
  std::istream lines(&errors);
  int signs = 0;
  for (std::string line; signs < program.times && std::getline(lines, line);) {
    signs += line.find(program.sign) != std::string::npos;
  }
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  const Launch result{time.count(), peakMemory(child)};
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (signs < program.times) throw std::runtime_error(program.path + " showed nothing");
  return result;
}

}  // namespace

void compareLaunches() {
  // The game logs this line at each step, and draws between its first two.
  const Program game{SPARKLE_PROGRAM, "--log", "Banner scale", 2};
  const Program bare{SPARKLE_BARE_WINDOW, sparkle::test::assetDirectory() / "MainScreenBG.png",
                     "shown", 1};
  Launch title, window;
  for (int i = 0; i < kLaunches; ++i) {
    title = std::ranges::min(title, launch(game), {}, &Launch::milliseconds);
    window = std::ranges::min(window, launch(bare), {}, &Launch::milliseconds);
  }
  std::printf(
      "Launch to the title: %.0f ms, %.0f MB. A bare window: %.0f ms, %.0f MB. %.2f times.\n",
      title.milliseconds, title.megabytes, window.milliseconds, window.megabytes,
      title.milliseconds / window.milliseconds);
}

}  // namespace bench
