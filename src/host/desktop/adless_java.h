// Stands in for the Java side, which a desktop lacks: there is no banner, and calls are only
// logged.
#pragma once

#include "engine/ports/java.h"
#include "engine/ports/log.h"

namespace host {

class AdlessJava final : public engine::Java {
 public:
  explicit AdlessJava(engine::Log& log) : log_(log) {}

  void callVoid(engine::JavaMethod method) override { log_.debugf("java: %s()", method.name); }
  void callVoid(engine::JavaMethod method, int argument) override {
    log_.debugf("java: %s(%d)", method.name, argument);
  }
  // The banner's height is the only text that the game asks for.
  std::string callString(engine::JavaMethod) override { return "0"; }

 private:
  engine::Log& log_;
};

}  // namespace host
