// The log, written line by line to a stream.
#pragma once

#include <ostream>
#include <string>

#include "engine/ports/log.h"

namespace host {

class StreamLog final : public engine::Log {
 public:
  // Errors are always written; everything else only if `verbose`.
  StreamLog(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

  void debug(std::string_view line) override {
    if (verbose_) write("", line);
  }
  void device(std::string_view tag, std::string_view line) override {
    if (verbose_) write(std::string(tag) + ": ", line);
  }
  void error(std::string_view line) override { write("sparkle-house: ", line); }

 private:
  void write(std::string prefix, std::string_view line) {
    out_ << prefix.append(line).append("\n") << std::flush;
  }

  std::ostream& out_;
  bool verbose_;
};

}  // namespace host
