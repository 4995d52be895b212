// The tiles that the renderer holds: those on the screen, and as many recent ones as fit. They take
// turns in the cells of a few large textures, because without a GPU a new texture costs several
// times as much as filling it.
#pragma once

#include <unordered_map>
#include <vector>

#include "host/desktop/tiles.h"

namespace host {

class TextureStore {
 public:
  static constexpr int kPageSide = 1024;

  struct Cell {
    SDL_Texture* page;
    SDL_Point corner;
    std::uint64_t tile = 0;
    long lastFrame = 0;
  };

  // Throws if the renderer cannot hold the textures.
  explicit TextureStore(SDL_Renderer& renderer);

  // A frame begins by naming all that it will draw, so that none of it has to make room.
  void beginFrame() { ++frame_; }
  void keep(const Tile& tile);
  // Unpacks the tile if need be. A frame that needs more cells than there are gets more.
  Cell cellOf(const Tile& tile);

 private:
  void addPage();
  std::size_t vacateCell();

  SDL_Renderer& renderer_;
  std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> pages_;
  std::vector<Cell> cells_;
  std::unordered_map<std::uint64_t, std::size_t> cellOfTile_;
  long frame_ = 0;
};

}  // namespace host
