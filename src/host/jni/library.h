// The game as a library that Java loads. Loading it runs the initialisation hook.
#pragma once

#include "engine/application.h"
#include "host/jni/jni_java.h"

namespace host {

// What a host on a Java device gives to its director.
struct LoadedLibrary {
  engine::Application& application;
  JniJava java;
};

// Nothing until Java has loaded the library.
LoadedLibrary* loadedLibrary();

}  // namespace host
