// The source of the game's random choices.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  virtual std::uint32_t next() = 0;

  // A number from 0 to count - 1.
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
};

}  // namespace engine
