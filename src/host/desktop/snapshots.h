// The real renderer without a window or a display, for pictures of the game as it is played.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/assets.h"
#include "engine/ports/canvas.h"
#include "engine/ports/log.h"

namespace engine {
class Director;
}

namespace host {

class SdlAssets;
class SdlCanvas;

// It outlives the directors that use its ports. It throws if there is nothing to draw with.
class Snapshots {
 public:
  Snapshots(engine::Size size, std::filesystem::path assetDir, engine::Log& log);
  ~Snapshots();

  engine::Canvas& canvas();
  engine::Assets& assets();

  // Draws the director's frame into a PNG file. A file that cannot be written is reported.
  void save(engine::Director& director, const std::filesystem::path& png);

 private:
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlAssets> assets_;
  engine::Log& log_;
};

}  // namespace host
