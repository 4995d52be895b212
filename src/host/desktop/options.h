// The game's command line.
#pragma once

#include <ostream>
#include <variant>

#include "engine/geometry.h"

namespace host {

struct Options {
  engine::Size size{1136, 640};
  bool fullscreen = false;
  bool log = false;
};

using ExitStatus = int;

// Gives an exit status if the game is not to start: after the help, the version or a complaint.
std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors);

}  // namespace host
