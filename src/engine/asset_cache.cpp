/*
 * Loads pictures and particle definitions on first request and answers later ones from maps, while
 * text is rendered anew each time. Failed loads are stored as well, so a bad file is not read
 * again at each request. Before a new picture loads, idle ones beyond a pixel budget are dropped,
 * those longest unasked for first.
 */
#include "engine/asset_cache.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Of pictures that nothing shows. It is room enough for the frames of the running animations.
constexpr float kMostIdlePixels = 4e6f;

}  // namespace

std::shared_ptr<const Texture> AssetCache::texture(std::string_view name) {
  auto found = textures_.find(name);
  if (found == textures_.end()) {
    forgetIdleTextures();
    found = textures_.emplace(name, Cached{assets_.loadPicture(name)}).first;
  }
  Cached& cached = found->second;
  cached.lastAskedFor = ++requests_;
  if (!cached.texture) reportOnce(name);
  return cached.texture;
}

void AssetCache::forgetIdleTextures() {
  std::vector<decltype(textures_)::iterator> idle;
  for (auto each = textures_.begin(); each != textures_.end(); ++each) {
    // A count of 1 means that only the map holds the texture. A null entry counts 0 and so stays,
    // remembering the failure.
    if (each->second.texture.use_count() == 1) idle.push_back(each);
  }
  std::ranges::sort(idle, std::greater(), [](auto each) { return each->second.lastAskedFor; });
  float pixels = 0;
  for (const auto each : idle) {
    const Size size = each->second.texture->size();
    pixels += size.width * size.height;
    // The sum runs from the latest asked for to the oldest: of four idle 1024 by 1024 pictures,
    // three make 3.1 million and stay, and the fourth passes 4 million and goes.
    if (pixels > kMostIdlePixels) textures_.erase(each);
  }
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
  // Entries of a std::map do not move when others are added, so references given out earlier stay
  // good.
  return particles_.emplace(name, definition.value_or(ParticleDefinition{})).first->second;
}

void AssetCache::reportOnce(std::string_view name) {
  if (reported_.emplace(name).second) log_.error("missing or broken asset: " + std::string(name));
}

}  // namespace engine
