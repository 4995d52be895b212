// Where the game's files are on this computer.
#pragma once

#include <filesystem>

namespace host {

// Found from the program's own place, installed or in its build tree. Throws if there is none.
std::filesystem::path findAssetDirectory();

// Under the user's data directory.
std::filesystem::path settingsFile();

}  // namespace host
