// Calls of static Java methods on a real virtual machine.
#pragma once

#include <jni.h>

#include <set>
#include <string>

#include "engine/ports/java.h"
#include "engine/ports/log.h"

namespace host {

// Each call is made on the calling thread, which must be one of Java's. A method that fails is
// reported once.
class JniJava final : public engine::Java {
 public:
  JniJava(JavaVM& vm, engine::Log& log) : vm_(vm), log_(log) {}

  void callVoid(engine::JavaMethod method) override;
  void callVoid(engine::JavaMethod method, int argument) override;
  std::string callString(engine::JavaMethod method) override;

 private:
  // Finds the method and hands it to `invoke`, leaving no exception and no local reference behind.
  void call(engine::JavaMethod method, const char* signature, auto invoke);
  void reportOnce(engine::JavaMethod method, std::string_view problem);

  JavaVM& vm_;
  engine::Log& log_;
  std::set<std::string> reported_;
};

}  // namespace host
