// Where the game's messages go.
#pragma once

#include <array>
#include <cstdio>
#include <string_view>

namespace engine {

class Log {
 public:
  virtual ~Log() = default;

  // The debug log: chatty, and usually thrown away.
  virtual void debug(std::string_view line) = 0;
  // The device's own log, at debug priority.
  virtual void device(std::string_view tag, std::string_view line) = 0;
  // Something that the person running the game should be told.
  virtual void error(std::string_view line) = 0;

  // A line for the debug log, formatted as by printf.
  void debugf(const char* format, auto... values) {
    std::array<char, 128> line{};
    std::snprintf(line.data(), line.size(), format, values...);
    debug(line.data());
  }
};

}  // namespace engine
