// Calls of static methods on the Java side of the app.
#pragma once

#include <string>

namespace engine {

struct JavaMethod {
  const char* classPath;
  const char* name;
};

// A method that cannot be found is not called, and one that throws is survived.
class Java {
 public:
  virtual ~Java() = default;

  virtual void callVoid(JavaMethod method) = 0;                // ()V
  virtual void callVoid(JavaMethod method, int argument) = 0;  // (I)V
  // ()Ljava/lang/String; A failed call and a null string both give the empty text.
  virtual std::string callString(JavaMethod method) = 0;
};

}  // namespace engine
