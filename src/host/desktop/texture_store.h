// The pictures that the renderer holds: those on the screen, and as many recent ones as fit.
#pragma once

#include <map>
#include <memory>

#include "host/desktop/picture.h"

namespace host {

class TextureStore {
 public:
  // Unpacks the level if need be. Null if the renderer cannot hold it.
  SDL_Texture* textureOf(SDL_Renderer& renderer, const Picture& picture, const Level& level);

  // A frame begins by naming all that it will draw, so that none of it has to make room.
  void beginFrame() { ++frame_; }
  void keep(const Level& level);

 private:
  struct Entry {
    std::shared_ptr<const Picture> picture;
    Owned<SDL_Texture, SDL_DestroyTexture> texture;
    long lastFrame = 0;
  };

  void startAfreshOnANewScreen();
  void makeRoom();

  std::map<const Level*, Entry> entries_;
  std::size_t pixelsHeld_ = 0;
  long frame_ = 0;
};

}  // namespace host
