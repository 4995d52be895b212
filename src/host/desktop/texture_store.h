// The tiles that the renderer holds: those on the screen, and as many recent ones as fit. They take
// turns in the cells of a few large textures, because without a GPU a new texture costs several
// times as much as filling it.
#pragma once

#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

#include "host/desktop/thread_pool.h"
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

  // Tiles are unpacked with the thread pool's help. Textures cost a frame milliseconds to make, so
  // beyond the first few it makes one in each frame that brings no new tiles, until there is room
  // for the fullest screen of the game drawn in `screen` pixels, or the renderer has no room for
  // more. It throws only if the renderer cannot hold the first, or a frame needs more room than
  // there is and cannot have it.
  TextureStore(SDL_Renderer& renderer, ThreadPool& pool, SDL_Point screen);

  // For a screen that is now drawn in so many pixels.
  void aimFor(SDL_Point screen);
  // The textures that most screens of the game need, unless there are as many already: the first
  // screen's pictures are worked out meanwhile.
  void makeFirstPages();

  // A frame begins by naming all that is on the screen, so that none of it has to make room.
  void beginFrame() { ++frame_; }
  void keep(const Tile& tile);
  // Unpacks the tiles that no cell holds, on several threads. A frame that needs more cells than
  // there are gets more.
  void bring(std::span<const Tile* const> tiles);
  // Where a tile that was brought lies.
  Cell cellOf(const Tile& tile) const { return cells_[cellOfTile_.at(tile.id)]; }

 private:
  // Whether the renderer could make another texture.
  bool tryAddPage();
  void addPage();
  // Room made ahead is only a saving, which a renderer with no more room ends.
  void stopAddingAhead();
  // Finds a cell for each tile that has none, and lists those tiles as arriving.
  void giveCells(std::span<const Tile* const> tiles);
  void sendArriving();
  std::size_t vacateCell();

  SDL_Renderer& renderer_;
  std::vector<Owned<SDL_Texture, SDL_DestroyTexture>> pages_;
  std::vector<Cell> cells_;
  std::size_t pagesAhead_ = 0;
  std::size_t mostPagesAhead_ = std::numeric_limits<std::size_t>::max();
  std::unordered_map<std::uint64_t, std::size_t> cellOfTile_;
  long frame_ = 0;
  // Tiles are unpacked a batch at a time, each while the one before is taken into its textures.
  ThreadPool& pool_;
  std::vector<std::pair<const Tile*, std::size_t>> arriving_;
  std::vector<Uint32> unpacked_;
};

}  // namespace host
