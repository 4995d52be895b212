// Shares pictures and particle definitions among their users, and reports each bad one once.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/particle_definition.h"
#include "engine/ports/assets.h"
#include "engine/ports/log.h"

namespace engine {

class AssetCache {
 public:
  AssetCache(Assets& assets, Log& log) : assets_(assets), log_(log) {}

  // Null if the file is missing or broken.
  std::shared_ptr<const Texture> texture(std::string_view name);
  std::shared_ptr<const Texture> text(std::string_view text, const TextStyle& style);
  // One that emits nothing if the file is missing or broken.
  const ParticleDefinition& particles(std::string_view name);

  // Living sprites keep the textures that they show.
  void removeAllTextures() { textures_.clear(); }

 private:
  struct Cached {
    std::shared_ptr<const Texture> texture;
    long lastAskedFor = 0;
  };

  void forgetIdleTextures();
  void reportOnce(std::string_view name);

  Assets& assets_;
  Log& log_;
  std::map<std::string, Cached, std::less<>> textures_;
  long requests_ = 0;
  std::map<std::string, ParticleDefinition, std::less<>> particles_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
