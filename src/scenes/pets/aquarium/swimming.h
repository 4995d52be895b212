// How the creatures of both aquarium scenes move: a loop of pictures, and a swim to and fro.
#pragma once

#include <array>

#include "scenes/kit/screen.h"

namespace sparkle::aquarium {

struct Leg {
  Uniform to;
  Seconds time;
  // Of its one arc.
  float height = 0;
};

// The first leg starts from wherever the swimmer is.
struct Swim {
  Leg out;
  Leg back;
  bool isMirroredOut = false;
};

// Shows numbered(stem, 1) to numbered(stem, frames), for ever.
Action FrameLoop(std::string_view stem, int frames, Seconds perFrame);
// Turns round at the end of each leg, for ever.
Action SwimLoop(const Screen& screen, const Swim& swim);

inline constexpr std::size_t kFishCount = 4;
template <typename Each>
using PerFish = std::array<Each, kFishCount>;

// The first of the pictures of fish `index`, which faces left.
std::string fishPicture(std::size_t index);

// Where the fish start in the tank.
inline constexpr PerFish<Uniform> kTankSpots{{{800, 324}, {300, 350}, {600, 370}, {500, 296}}};

// The fish in one body of water.
struct Waters {
  float scale = 0.85f;
  int z = 4;
  PerFish<Swim> swims;
};

// The four fish that live in the tank.
class Shoal {
 public:
  // Builds them on kTankSpots, moved by `offset`.
  explicit Shoal(Screen& screen, Vec2 offset = {});

  Sprite& operator[](std::size_t index) const { return *fish_[index]; }
  void putAt(const PerFish<Uniform>& spots) const;
  // Shows them and has them swim from where they are, whatever they were doing.
  void swimIn(const Waters& waters) const;

 private:
  Screen& screen_;
  PerFish<Sprite*> fish_{};
};

}  // namespace sparkle::aquarium
