/*
 * Starts a program as a child process, times it until a given text turns up on its standard error,
 * reads its peak memory, then kills it. The game and a bare window program take turns at this, and
 * the fastest launch of either is kept, printed and returned. A program that ends without writing
 * its text makes the whole comparison throw.
 */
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
#include <vector>

#include "bench/memory.h"
#include "host/desktop/desktop.h"
#include "host/desktop/sdl_canvas.h"
#include "support/fake_ports.h"

namespace bench {
namespace {

constexpr int kLaunches = 9;

// Its first frame is up once it has written `sign` to its standard error.
struct Program {
  std::string path;
  std::vector<std::string> arguments;
  std::string_view sign;
};

struct Launch {
  // Infinity loses to any measured time, so the first real launch replaces this starting value.
  double milliseconds = INFINITY;
  double megabytes = 0;
};

Launch launch(const Program& program) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // Taken before the fork, so the time includes creating the process and loading the program.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start " + program.path);
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    // The player's own settings stay as they are.
    setenv("XDG_DATA_HOME", (sparkle::test::assetDirectory().parent_path() / "bench").c_str(), 1);
    std::vector<char*> arguments{const_cast<char*>(program.path.c_str())};
    for (const std::string& argument : program.arguments) {
      arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    execv(program.path.c_str(), arguments.data());
    // Reached only if execv fails. Exiting closes the child's write end, so the parent reads end
    // of file and throws.
    _exit(EXIT_FAILURE);
  }
  // The parent must drop its own write end, or getline would wait forever on a child that died
  // without its sign.
  close(ends[1]);

  __gnu_cxx::stdio_filebuf<char> errors(ends[0], std::ios::in);
  std::istream lines(&errors);
  bool isShown = false;
  for (std::string line; !isShown && std::getline(lines, line);) {
    isShown = line.find(program.sign) != std::string::npos;
  }
  const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;
  // The peak is read before the kill, since a dead process no longer has memory figures in /proc.
  const Launch result{time.count(), peakMemory(child)};
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  if (!isShown) throw std::runtime_error(program.path + " showed nothing");
  return result;
}

}  // namespace

Launches compareLaunches(int width, int height) {
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  const Program game{SPARKLE_PROGRAM, {"--log", "--size", size}, host::kFirstFrameShown};
  // The title's picture from the set that the game draws from at this size.
  const int density = host::pictureDensityFor({width, height});
  // A density of 2 picks the directory 2x.
  const auto set = density == 1 ? "" : std::to_string(density) + "x";
  const auto picture = sparkle::test::assetDirectory() / set / "MainScreenBG.png";
  const Program bare{
      SPARKLE_BARE_WINDOW, {picture, std::to_string(width), std::to_string(height)}, "shown"};
  Launch title, window;
  for (int i = 0; i < kLaunches; ++i) {
    // Compared by time alone, so the megabytes are those of the fastest launch, not the lowest
    // seen.
    title = std::ranges::min(title, launch(game), {}, &Launch::milliseconds);
    window = std::ranges::min(window, launch(bare), {}, &Launch::milliseconds);
  }
  std::printf(
      "Launch to the title: %.0f ms, %.0f MB. A bare window: %.0f ms, %.0f MB. %.2f times.\n",
      title.milliseconds, title.megabytes, window.milliseconds, window.megabytes,
      title.milliseconds / window.milliseconds);
  return {title.milliseconds, title.megabytes, window.milliseconds, window.megabytes};
}

}  // namespace bench
