// The C library's random numbers.
#pragma once

#include <cstdlib>

#include "engine/ports/random.h"

namespace host {

class SystemRandom final : public engine::Random {
 public:
  std::uint32_t next() override { return arc4random(); }
};

}  // namespace host
