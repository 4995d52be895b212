// Plays boards on the real renderer and mixer, as fast as they go, and prints what each scene
// costs.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <stdexcept>
#include <thread>
#include <utility>

#include "bench/launch.h"
#include "bench/memory.h"
#include "bench/recording.h"
#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_audio.h"
#include "host/desktop/sdl_canvas.h"
#include "host/stream_log.h"
#include "support/driver.h"
#include "support/scene_names.h"

namespace bench {
namespace {

using namespace sparkle;
using namespace sparkle::test;
using Clock = std::chrono::steady_clock;

constexpr float kLongestFrame = 16;
// Other threads decode a new scene's pictures. So that they have the time that they would have in
// play, this many frames after its building are not hurried. Nor is a frame after which the heap's
// free pages go back, on a thread of their own, while the game would sleep.
constexpr int kUnhurriedFrames = 45;

float millisecondsOf(const auto& work) {
  const Clock::time_point start = Clock::now();
  work();
  return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

// Takes the value at the rounded-down rank: of 10 times, the median is the fifth smallest, and 100
// gives the largest. It reorders `times`, so the caller's list loses its order in time.
float percentile(std::vector<float>& times, std::size_t percent) {
  if (times.empty()) return 0;
  const auto place = times.begin() + static_cast<long>((times.size() - 1) * percent / 100);
  std::ranges::nth_element(times, place);
  return *place;
}

// In milliseconds. To open is to be built, and to be drawn for the first time.
struct Costs {
  float opening = 0;
  std::vector<float> frames;
  std::vector<float> steps;
  double peakMegabytes = 0;
};

class Bench {
 public:
  Bench(host::WindowMode mode, Size window, const host::Savings& savings = {})
      : window_(window), canvas_(window, mode, [this] { givePagesBack(); }) {
    canvas_.save(savings);
    // Wraps the game's own scene factory to time each building. The rig has already launched by
    // now, so the title screen's building is not timed.
    rig_.app.game().createScene = [this, create = rig_.app.game().createScene](SceneId id,
                                                                               Game& game) {
      std::unique_ptr<engine::Scene> scene;
      building_ = millisecondsOf([&] { scene = create(id, game); });
      return scene;
    };
  }

  void play(Recording& recording) {
    int tour = 1;
    while (const auto entry = recording.next()) {
      // The exchange hands the finished tour's number to endTour() and stores the new one.
      if (entry->tour != tour) endTour(std::exchange(tour, entry->tour));
      // Touches add up here until the next step, so their cost counts towards that step's frame.
      sinceFrame_ += millisecondsOf([&] { rig_.perform(entry->deed); });
      // The deeds were recorded for one course of play. Once the scenes differ, the rest would
      // land on the wrong screen and the times would mean nothing.
      if (rig_.screen().id() != entry->scene) throw std::runtime_error("the replay went astray");
      if (entry->deed.kind != Deed::kStep) continue;
      // Every frame is drawn, as in play: the renderer gives memory back by the frames that it
      // shows. Only the first tour's times are kept; the others are there to show the memory.
      measureFrame(tour == 1);
    }
    // No later entry announces the end of the last tour, so it is closed here.
    endTour(tour);
  }

  double peakMegabytes() const { return peak_; }

  // Of all scenes together.
  Costs allCosts() const {
    // Openings and peaks are reduced to the worst one, but frames and steps are pooled, so a scene
    // that ran for longer weighs more in the percentiles.
    Costs all;
    for (const auto& [id, costs] : costs_) {
      all.opening = std::max(all.opening, costs.opening);
      all.frames.insert(all.frames.end(), costs.frames.begin(), costs.frames.end());
      all.steps.insert(all.steps.end(), costs.steps.begin(), costs.steps.end());
      all.peakMegabytes = std::max(all.peakMegabytes, costs.peakMegabytes);
    }
    return all;
  }

  static std::ptrdiff_t lateFrames(const Costs& costs) {
    return std::ranges::count_if(costs.frames, [](float time) { return time > kLongestFrame; });
  }

 private:
  void drawFrame() {
    SDL_PumpEvents();
    canvas_.clear();
    rig_.director.draw();
    canvas_.present();
    // Waits until the GL driver has finished drawing. Without it the clock could stop while work
    // is still queued, and the cost would show up in a later frame or not at all.
    glFinish_();
  }

  void givePagesBack() {
    pageGiver_.start();
    // Asks for at least one unhurried frame without cutting short a longer run: 45 frames left
    // stay 45.
    unhurried_ = std::max(unhurried_, 1);
  }

  void measureFrame(bool isCounted) {
    const float step = std::exchange(sinceFrame_, 0);
    const float frame = step + millisecondsOf([&] { drawFrame(); });
    const SceneId shown = dynamic_cast<const Screen&>(*rig_.director.shownScene()).id();
    // The building happened inside the step, so it is taken out of the frame and saved up in
    // opening_ until another scene is shown. If a step of 50 ms holds 40 ms of building and
    // drawing takes 10, the frame counts as 20. Should the new scene first appear later, in a
    // frame of 12 ms, its opening is 52.
    const float built = std::exchange(building_, 0);
    opening_ += built;
    if (built > 0) unhurried_ = kUnhurriedFrames;
    if (unhurried_ > 0) {
      --unhurried_;
      // Sleeps for what is left of a sixtieth of a second: after a frame of 6 ms, about 10.7 ms. A
      // frame that took longer gives a negative time, which returns at once. The sleep lies
      // outside the measured work.
      std::this_thread::sleep_for(kStep - std::chrono::duration<float, std::milli>(frame - built));
    }
    if (shown != shown_) {
      // Must come before shown_ changes, so that the peak is booked to the scene that is leaving.
      // It takes in the first drawing of the new scene too.
      notePeak();
      shown_ = shown;
      const float opening = std::exchange(opening_, 0) + frame - built;
      // A scene can open several times in a tour, and the slowest opening is kept.
      if (isCounted) costs_[shown].opening = std::max(costs_[shown].opening, opening);
    } else if (isCounted) {
      costs_[shown].frames.push_back(frame - built);
      costs_[shown].steps.push_back(step - built);
    }
  }

  void notePeak() {
    // Nothing is shown before the first measured frame, so there is no scene to book to. Unlike
    // the times, peaks are noted in every tour.
    if (shown_)
      costs_[*shown_].peakMegabytes = std::max(costs_[*shown_].peakMegabytes, peakMemory());
    tourPeak_ = std::max(tourPeak_, peakMemory());
    peak_ = std::max(peak_, tourPeak_);
    forgetPeakMemory();
  }

  void endTour(int tour) {
    // Brings the scene still on show into the tour's peak before that is printed and set back to
    // 0. peak_ lives on for the whole run.
    notePeak();
    const Resident resident = residentNow();
    if (tour == 1) printCosts();
    std::printf(
        "After tour %d: %.1f MB (its own %.1f, files %.1f, shared %.1f), with a peak of %.0f MB; "
        "%.1f MB of heap in use.\n",
        tour, resident.all, resident.own, resident.files, resident.shared,
        std::exchange(tourPeak_, 0), heapInUse());
    std::fflush(stdout);
  }

  void printCosts() {
    std::printf("%-15s %7s %7s %7s %7s %7s %7s %7s %7s\n", "times in ms", "opening", "median",
                "99%", "worst", "step", "frames", "over 16", "peak MB");
    // A copy, so the reordering that percentile() does here leaves the scenes' own lists alone.
    Costs all = allCosts();
    printRow("all scenes", all);
    for (auto& [id, costs] : costs_) printRow(std::string(nameOf(id)), costs);
  }

  static void printRow(const std::string& name, Costs& costs) {
    const auto late = lateFrames(costs);
    std::printf("%-15s %7.1f %7.2f %7.2f %7.2f %7.3f %7zu %7td %7.0f\n", name.c_str(),
                costs.opening, percentile(costs.frames, 50), percentile(costs.frames, 99),
                percentile(costs.frames, 100), percentile(costs.steps, 50), costs.frames.size(),
                late, costs.peakMegabytes);
  }

  Size window_;
  host::StreamLog log_{std::cerr, false};
  host::PageGiver pageGiver_;
  host::SdlCanvas canvas_;
  host::SdlAssets assets_{assetDirectory(), log_, [this] { return canvas_.pixels(); }};
  host::SdlAudio audio_{assetDirectory(), log_};
  // Declared after the canvas, the assets and the audio because it is given their addresses. It is
  // therefore also destroyed before them.
  Rig rig_{{.window = window_, .canvas = &canvas_, .assets = &assets_, .audio = &audio_}};
  // Looked up after canvas_ is built, since SDL finds GL functions only once a GL context exists.
  void (*glFinish_)() = [] {
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (!finish) throw std::runtime_error("the GL driver cannot wait for its drawing");
    return finish;
  }();

  std::map<SceneId, Costs> costs_;
  std::optional<SceneId> shown_;
  float sinceFrame_ = 0;
  float building_ = 0;
  // Building time that waits for its scene to be shown.
  float opening_ = 0;
  double tourPeak_ = 0;
  double peak_ = 0;
  int unhurried_ = 0;
};

// Plays the boards with all of the canvas's ways of saving work, and then with each of them off in
// turn, and prints what each costs side by side.
void compareSavings(host::WindowMode mode, Size window, const std::vector<std::string>& boards,
                    int tours) {
  struct Way {
    const char* name;
    host::Savings savings;
    bool keepsFittedCopies = true;
  };
  // Each way after the first turns off one thing only, so a difference from "all on" can be put
  // down to it.
  const std::vector<Way> ways{{"all on", {}},
                              {"no partial redraw", {.partialRedraw = false}},
                              {"no culling", {.culling = false}},
                              {"no shrunk copies", {}, false}};
  std::vector<std::pair<const char*, Costs>> results;
  for (const Way& way : ways) {
    std::printf("\n%s:\n", way.name);
    // This is a global and not part of Savings, so it is set before the bench builds its canvas
    // and assets, and put back after the loop.
    host::keepsFittedCopies = way.keepsFittedCopies;
    // Playing uses a recording up, so each way gets a fresh one, along with a fresh bench that
    // starts with no costs.
    Recording recording(boards, tours, window);
    Bench bench(mode, window, way.savings);
    bench.play(recording);
    // The bench ends with this pass of the loop, so its costs are copied out.
    results.emplace_back(way.name, bench.allCosts());
  }
  host::keepsFittedCopies = true;
  std::printf("\n%-18s %7s %7s %7s %7s %7s\n", "times in ms", "median", "99%", "worst", "over 16",
              "peak MB");
  for (auto& [name, costs] : results) {
    std::printf("%-18s %7.2f %7.2f %7.2f %7td %7.0f\n", name, percentile(costs.frames, 50),
                percentile(costs.frames, 99), percentile(costs.frames, 100),
                Bench::lateFrames(costs), costs.peakMegabytes);
  }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  std::vector<std::string> boards;
  // The full list serves twice: as the default, and as the names that the BOARD option accepts.
  for (const auto& board : sparkle::test::kBoards) boards.emplace_back(board.name);
  int tours = 3;
  std::pair<int, int> size{sparkle::kDesignSize.width, sparkle::kDesignSize.height};

  CLI::App command("Measures how fast Sparkle House runs, and in how much memory.");
  command.add_option("--tours", tours, "How often to go through the boards; 0 only launches")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  command.add_option("--size", size, "The window's size")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::Range(100, 8192));
  bool savings = false;
  command.add_flag("--savings", savings,
                   "Play with each of the canvas's ways of saving work off in turn, and compare");
  command.add_option("BOARD", boards, "The boards to play; all if none is named")
      ->check(CLI::IsMember(boards));
  CLI11_PARSE(command, argc, argv);

  // Sounds are decoded and mixed but not heard, and no frame waits for the display.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  std::optional<bench::Launches> launches;
  if (hasDisplay) {
    launches = bench::compareLaunches(size.first, size.second);
  } else {
    std::puts("There is no display, so frames are drawn offscreen and launches are not timed.");
  }
  std::fflush(stdout);
  if (tours == 0) return 0;
  // SDL reads this hint when a renderer is created, so it has to be set before any Bench is built.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  const sparkle::Size window{static_cast<float>(size.first), static_cast<float>(size.second)};
  const auto mode = hasDisplay ? host::WindowMode::kWindowed : host::WindowMode::kOffscreen;
  if (savings) {
    bench::compareSavings(mode, window, boards, tours);
    return 0;
  }
  bench::Recording recording(boards, tours, window);
  bench::Bench bench(mode, window);
  bench.play(recording);
  // Set only when there is a display, as the bare window is not launched otherwise. A peak of 150
  // MB against a bare 60 prints as 2.50 times.
  if (launches) {
    std::printf("The peak of play, %.0f MB, is %.2f times the bare window's.\n",
                bench.peakMegabytes(), bench.peakMegabytes() / launches->bareMegabytes);
  }
  return 0;
} catch (const std::exception& error) {
  // The handler belongs to main as a whole, so a replay gone astray or a missing glFinish also
  // ends here, with exit code 1.
  std::cerr << "bench: " << error.what() << '\n';
  return 1;
}
