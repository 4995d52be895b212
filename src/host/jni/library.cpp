/*
 * When Java loads the library, the hook starts the application and keeps it, with a Java caller,
 * for loadedLibrary() to hand out.
 */
#include "host/jni/library.h"

#include <iostream>
#include <optional>

#include "app/sparkle_app.h"
#include "host/stream_log.h"

namespace {

std::optional<host::LoadedLibrary> loaded;

}  // namespace

host::LoadedLibrary* host::loadedLibrary() { return loaded ? &*loaded : nullptr; }

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  // Static, because the stored JniJava keeps a reference to it.
  static host::StreamLog log(std::cerr, true);
  loaded.emplace(host::LoadedLibrary{sparkle::initNativeApp(log), host::JniJava(*vm, log)});
  return JNI_VERSION_1_6;
}
