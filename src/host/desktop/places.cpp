/*
 * Finds the assets from the program's own place, the build tree before the installation, and the
 * settings file from the environment.
 */
#include "host/desktop/places.h"

#include <cstdlib>
#include <stdexcept>

#include "host/desktop/sdl.h"

namespace host {
namespace {

namespace fs = std::filesystem;

fs::path fromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // A path cannot be made from a null pointer, so an unset variable becomes an empty path.
  return value ? value : "";
}

}  // namespace

fs::path findAssetDirectory() {
  const Owned<char, SDL_free> programDirectory(SDL_GetBasePath());
  if (!programDirectory) throw SdlError("cannot tell where the program is");
  for (const char* relative : {SPARKLE_BUILT_ASSETS, SPARKLE_INSTALLED_ASSETS}) {
    const fs::path directory = (fs::path(programDirectory.get()) / relative).lexically_normal();
    std::error_code error;
    // On an error `is_empty` also returns false, so `error` must be looked at after it.
    if (!fs::is_empty(directory, error) && !error) return directory;
  }
  throw std::runtime_error(
      "cannot find the pictures and sounds: run ./play to build them, or install the game again");
}

fs::path settingsFile() {
  fs::path data = fromEnvironment("XDG_DATA_HOME");
  // An unset, empty or relative XDG_DATA_HOME is passed over.
  if (!data.is_absolute()) data = fromEnvironment("HOME") / ".local/share";
  return data / "sparkle-house/settings.txt";
}

}  // namespace host
