// Plays boards to their end with the scenes' players, without a window and faster than real time.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/snapshots.h"
#include "support/driver.h"
#include "support/scene_names.h"

namespace {

using namespace sparkle;
using namespace sparkle::test;

struct Options {
  Size window = kDesignSize;
  // No value and 0 differ for the driver, which gets this as it is, while the rig is seeded with 0
  // in both cases.
  std::optional<unsigned> mischief;
  std::filesystem::path shots;
  std::string scene;
  std::vector<std::string> boards;
};

// One launch of the game, with its screenshots if they were asked for.
class Play {
 public:
  // Initialising rig_ runs rigOptions, which also fills snapshots_, so the body can tell from it
  // whether shots were asked for. The callback refers to this object and to `options`, so both
  // must stay in place while the driver plays.
  Play(const Options& options, std::string name)
      : name_(std::move(name)), rig_(rigOptions(options)), driver_(rig_, options.mischief) {
    if (!snapshots_) return;
    std::filesystem::create_directories(options.shots);
    driver_.onSight = [this, &options](const std::string& moment) {
      // Pads to three digits, so that file names sort in the order taken: the first shot makes
      // 1001, cut to 001.
      const std::string number = std::to_string(1000 + ++shotsTaken_).substr(1);
      snapshots_->save(rig_.director,
                       options.shots / (name_ + "-" + number + "-" + moment + ".png"));
    };
  }

  bool play(const Board& board) {
    if (!driver_.openBoard(board) || !driver_.playToLevelSelect()) return stuck(driver_.trouble());
    const std::string key = "Unlock_" + std::to_string(board.level);
    // Coming back to the level select isn't enough: a board of level 3 must also have left a
    // nonzero Unlock_3.
    if (rig_.settings.get(key) == 0) return stuck("back on the level select with no " + key);
    std::cout << name_ << " finished " << key << "=" << rig_.settings.get(key) << std::endl;
    return true;
  }

  // Succeeds as soon as the current scene is a different one, whichever that is.
  bool play(SceneId scene) {
    rig_.open(scene);
    if (!driver_.playUntil([&] { return rig_.screen().id() != scene; }))
      return stuck(driver_.trouble());
    std::cout << name_ << " led to " << driver_.whereabouts() << std::endl;
    return true;
  }

 private:
  // Runs while rig_ is being built, so it may touch only members declared before it.
  RigOptions rigOptions(const Options& options) {
    RigOptions rig{.window = options.window, .seed = options.mischief.value_or(0)};
    if (options.shots.empty()) return rig;
    snapshots_.emplace(options.window, assetDirectory(), rendererLog_);
    rig.canvas = &snapshots_->canvas();
    rig.assets = &snapshots_->assets();
    return rig;
  }

  bool stuck(const std::string& trouble) {
    // With shots on, this saves a last picture of where play stopped.
    driver_.onSight("STUCK");
    std::cout << name_ << " STUCK " << trouble << std::endl;
    for (const std::string& error : rig_.log.errors) std::cerr << error << '\n';
    return false;
  }

  std::string name_;
  FakeLog rendererLog_;
  // Must stay above rig_, which holds pointers to its canvas and assets and so has to be destroyed
  // first.
  std::optional<host::Snapshots> snapshots_;
  Rig rig_;
  Driver driver_;
  int shotsTaken_ = 0;
};

bool playAll(const Options& options) {
  if (!options.scene.empty()) {
    // A name's position is cast to its SceneId, so kSceneNames must keep the order of that enum.
    // The check on --scene in main keeps unknown names from getting here.
    const auto index = std::ranges::find(kSceneNames, options.scene) - kSceneNames.begin();
    return Play(options, options.scene).play(static_cast<SceneId>(index));
  }
  bool allFinished = true;
  for (const std::string& name : options.boards) {
    // `&=` always evaluates its right side, so a stuck board doesn't keep the later ones from
    // being played.
    allFinished &= Play(options, name).play(*std::ranges::find(kBoards, name, &Board::name));
  }
  return allFinished;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  // Filled before the options are declared, because this list is both the default for BOARD and
  // the set of names it accepts.
  for (const Board& board : kBoards) options.boards.emplace_back(board.name);
  std::pair<int, int> size{kDesignSize.width, kDesignSize.height};

  CLI::App command("Plays the boards of Sparkle House to their end.");
  command.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("playthrough: ") + error.what() + "\n";
  });
  // 1280x720 is split at the x into 1280 and 720, and both must lie within 100 to 8192.
  command.add_option("--size", size, "The screen's size")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::Range(100, 8192));
  command.add_option("--mischief", options.mischief, "Let a toddler join in")->type_name("SEED");
  command.add_option("--shots", options.shots, "Save screenshots here")->type_name("DIR");
  command.add_option("--scene", options.scene, "Play just this scene, in place of boards")
      ->check(CLI::IsMember(std::vector<std::string>(kSceneNames.begin(), kSceneNames.end())));
  command.add_option("BOARD", options.boards, "The boards to play; all if none is named")
      ->check(CLI::IsMember(options.boards));
  // Returns from main by itself on a bad argument or --help, so nothing is played then.
  CLI11_PARSE(command, argc, argv);

  options.window = {static_cast<float>(size.first), static_cast<float>(size.second)};
  // Exits with 0 if all finished and 1 if something got stuck; an exception ends in 2 below.
  return playAll(options) ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "playthrough: " << error.what() << '\n';
  return 2;
}
