#include "host/desktop/texture_store.h"

#include <malloc.h>

#include <algorithm>

namespace host {
namespace {

// 16 MB. One frame may need more, and gets it.
constexpr std::size_t kMostPixels = 4 << 20;

std::size_t pixelsIn(const Level& level) {
  return static_cast<std::size_t>(level.box().w) * level.box().h;
}

}  // namespace

void TextureStore::keep(const Level& level) {
  if (const auto found = entries_.find(&level); found != entries_.end()) {
    found->second.lastFrame = frame_;
  }
}

SDL_Texture* TextureStore::textureOf(SDL_Renderer& renderer, const Picture& picture,
                                     const Level& level) {
  if (!entries_.contains(&level)) startAfreshOnANewScreen();
  const auto [place, isNew] = entries_.try_emplace(&level);
  Entry& entry = place->second;
  entry.lastFrame = frame_;
  if (!isNew) return entry.texture.get();

  pixelsHeld_ += pixelsIn(level);
  makeRoom();
  entry.picture = picture.shared_from_this();
  entry.texture.reset(SDL_CreateTexture(&renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                        level.box().w, level.box().h));
  if (entry.texture) level.unpackInto(*entry.texture);
  return entry.texture.get();
}

// Without a GPU the textures lie in the heap, where the gaps between them would add up for ever.
void TextureStore::startAfreshOnANewScreen() {
  const auto isKept = [&](const auto& entry) { return entry.second.lastFrame == frame_; };
  if (std::ranges::any_of(entries_, isKept)) return;
  entries_.clear();
  pixelsHeld_ = 0;
  malloc_trim(0);
}

void TextureStore::makeRoom() {
  while (pixelsHeld_ > kMostPixels) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    if (oldest->second.lastFrame == frame_) return;
    pixelsHeld_ -= pixelsIn(*oldest->first);
    entries_.erase(oldest);
  }
}

}  // namespace host
