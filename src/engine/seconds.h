// Game time.
#pragma once

#include <chrono>

namespace engine {

using Seconds = std::chrono::duration<double>;

}  // namespace engine
