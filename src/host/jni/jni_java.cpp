/*
 * Calls static Java methods by name through JNI. Each public call hands a signature and a lambda
 * to one shared template, which looks up the environment, class and method, runs the lambda inside
 * a local frame, and turns a pending exception into a log line.
 */
#include "host/jni/jni_java.h"

namespace host {
namespace {

// The class and a result.
constexpr jint kLocalReferences = 2;

std::string toBytes(JNIEnv& env, jstring text) {
  const char* bytes = env.GetStringUTFChars(text, nullptr);
  // Null means that the copy failed with an exception pending, which call() then clears and
  // reports.
  if (!bytes) return {};
  std::string result(bytes);
  env.ReleaseStringUTFChars(text, bytes);
  return result;
}

}  // namespace

void JniJava::call(engine::JavaMethod method, const char* signature, auto invoke) {
  JNIEnv* env = nullptr;
  if (vm_.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) {
    return reportOnce(method, "was called outside a Java thread");
  }
  if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return env->ExceptionClear();

  jclass type = env->FindClass(method.classPath);
  // A failed lookup leaves an exception pending, so a null class goes no further, and the check
  // below catches either failure.
  jmethodID id = type ? env->GetStaticMethodID(type, method.name, signature) : nullptr;
  if (id) invoke(*env, type, id);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    reportOnce(method, id ? "threw an exception" : "was not found");
  }
  env->PopLocalFrame(nullptr);
}

void JniJava::callVoid(engine::JavaMethod method) {
  call(method, "()V",
       [](JNIEnv& env, jclass type, jmethodID id) { env.CallStaticVoidMethod(type, id); });
}

void JniJava::callVoid(engine::JavaMethod method, int argument) {
  call(method, "(I)V", [argument](JNIEnv& env, jclass type, jmethodID id) {
    env.CallStaticVoidMethod(type, id, jint{argument});
  });
}

std::string JniJava::callString(engine::JavaMethod method) {
  std::string result;
  call(method, "()Ljava/lang/String;", [&result](JNIEnv& env, jclass type, jmethodID id) {
    auto* text = static_cast<jstring>(env.CallStaticObjectMethod(type, id));
    // With an exception pending the result must not be read, and the caller gets an empty string.
    if (!env.ExceptionCheck() && text) result = toBytes(env, text);
  });
  return result;
}

void JniJava::reportOnce(engine::JavaMethod method, std::string_view problem) {
  // The key leaves out the signature, so overloads of one name share a single report.
  const std::string name = std::string(method.classPath) + '.' + method.name;
  if (reported_.insert(name).second) log_.error("Java method " + name + ' ' + std::string(problem));
}

}  // namespace host
