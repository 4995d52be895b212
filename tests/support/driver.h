// Plays the game on a rig: opens boards, asks each scene's player for gestures and performs them.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "support/player.h"
#include "support/toddler.h"

namespace sparkle::test {

struct Board {
  std::string_view name;
  std::string_view picture;
  int level;
};

inline constexpr std::array<Board, 16> kBoards{{
    {"garden", "Level_Garden.png", 1},
    {"pool", "Level_Swiming.png", 2},
    {"aquarium", "Level_Aqu.png", 13},
    {"hall", "Level_Hall.png", 14},
    {"dishes", "Level_Dish.png", 15},
    {"toyroom", "Level_Toy.png", 16},
    {"bedroom", "Level_Bed.png", 7},
    {"kitchen", "Level_Kitchen.png", 8},
    {"guestroom", "Level_Guest.png", 9},
    {"livingroom", "Level_Living.png", 10},
    {"bathroom", "Level_Bath.png", 11},
    {"drawingroom", "Level_Drawing.png", 12},
    {"alphabet", "Level_Alphabet.png", 3},
    {"matching", "Level_ShadowPuzzle.png", 4},
    {"carwash", "Level_Car.png", 17},
    {"dog", "Level_Dogy.png", 18},
}};

class Driver {
 public:
  // With a seed, a toddler joins in.
  explicit Driver(Rig& rig, std::optional<unsigned> mischief = std::nullopt);
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver() { rig_.afterEachStep = nullptr; }

  // Each returns false if it gets stuck, and trouble() then says why.

  // From the title or the level select, scrolls to the board and taps it.
  bool openBoard(const Board& board);
  // Stops between two gestures, or in the middle of a presentation.
  bool playUntil(const std::function<bool()>& goal);
  // Until the running activity is at `stage` and takes touches.
  bool playToStage(int stage);
  bool playToLevelSelect();

  const std::string& trouble() const { return trouble_; }
  // Such as "BedRoom-331".
  std::string whereabouts() const;
  void perform(const Gesture& gesture);

  // Called with a name for each moment that is worth a screenshot.
  std::function<void(const std::string&)> onSight = [](const std::string&) {};

 private:
  void takeTurn();
  bool handleChrome(SceneBase& scene);
  Gesture askPlayer();
  void idle();
  void watch();
  void sightOnce(const std::string& name);
  bool fail(const std::string& why);

  Rig& rig_;
  SeededRandom random_;
  std::optional<Toddler> toddler_;
  Memory memory_;
  std::string trouble_;
  std::set<std::string> sighted_;
  int lastStage_ = 0;
  Seconds clock_{};
  Seconds soundWithoutFinger_{};
};

// For a test that needs a scene at a certain stage: cuts to the scene and has its player get there.
// Throws if that fails.
void playTo(Rig& rig, SceneId scene, int stage);
// The same from where the running scene is now.
void playOnTo(Rig& rig, int stage);

}  // namespace sparkle::test
