#include "engine/asset_cache.h"

namespace engine {

std::shared_ptr<const Texture> AssetCache::texture(std::string_view name) {
  auto found = textures_.find(name);
  if (found == textures_.end()) found = textures_.emplace(name, assets_.loadPicture(name)).first;
  if (!found->second) reportOnce(name);
  return found->second;
}

std::shared_ptr<const Texture> AssetCache::text(std::string_view text, const TextStyle& style) {
  auto rendered = assets_.renderText(text, style);
  if (!rendered) reportOnce(style.font);
  return rendered;
}

const ParticleDefinition& AssetCache::particles(std::string_view name) {
  if (const auto found = particles_.find(name); found != particles_.end()) return found->second;
  const auto definition = parseParticleDefinition(assets_.readFile(name).value_or(""));
  if (!definition) reportOnce(name);
  return particles_.emplace(name, definition.value_or(ParticleDefinition{})).first->second;
}

void AssetCache::reportOnce(std::string_view name) {
  if (reported_.emplace(name).second) log_.error("missing or broken asset: " + std::string(name));
}

}  // namespace engine
