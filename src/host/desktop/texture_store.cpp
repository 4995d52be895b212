/*
 * Keeps unpacked tiles in the cells of large textures and reuses the cells by age. A frame goes
 * through beginFrame, then keep for what is on the screen, then bring, after which cellOf can find
 * the tiles. Cells carry the number of the frame that last used them, and one stamped with the
 * current frame is not given away. The thread pool helps to unpack, while the renderer is called
 * from the calling thread alone.
 */
#include "host/desktop/texture_store.h"

#include <algorithm>

namespace host {
namespace {

// Enough for most screens of the game, made at once.
constexpr std::size_t kFirstPages = 6;
// The fullest screen of the game in a large window, the aquarium's tank, has about this many
// layers of pictures over the whole window.
constexpr int kFullestScreen = 5;
constexpr int kCellsInAPage =
    (TextureStore::kPageSide / kTileSideWithRim) * (TextureStore::kPageSide / kTileSideWithRim);
// A few for each thread, in little memory.
constexpr std::size_t kBatch = 8;

}  // namespace

TextureStore::TextureStore(SDL_Renderer& renderer, ThreadPool& pool, SDL_Point screen)
    : renderer_(renderer), pool_(pool) {
  aimFor(screen);
  // Nothing can be drawn without one.
  addPage();
}

void TextureStore::makeFirstPages() {
  // A failure lowers the aim to the pages there are, which also ends this loop.
  while (pages_.size() < std::min(kFirstPages, pagesAhead_)) {
    if (!tryAddPage()) stopAddingAhead();
  }
}

void TextureStore::aimFor(SDL_Point screen) {
  const auto tilesAlong = [](int pixels) { return (pixels + kTileSide - 1) / kTileSide; };
  const int cells = kFullestScreen * tilesAlong(screen.x) * tilesAlong(screen.y);
  const std::size_t aim = std::max<std::size_t>(1, (cells + kCellsInAPage - 1) / kCellsInAPage);
  // The limit outlasts a change of screen, so a renderer that once ran out is not asked again for
  // pages ahead.
  pagesAhead_ = std::min(aim, mostPagesAhead_);
}

void TextureStore::stopAddingAhead() { pagesAhead_ = mostPagesAhead_ = pages_.size(); }

bool TextureStore::tryAddPage() {
  SDL_Texture* page =
      SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
  if (!page) return false;
  pages_.emplace_back(page);
  // The step has to divide the page side evenly, or the last cells would hang over the edge.
  for (int y = 0; y < kPageSide; y += kTileSideWithRim) {
    for (int x = 0; x < kPageSide; x += kTileSideWithRim) cells_.push_back({page, {x, y}});
  }
  return true;
}

void TextureStore::addPage() {
  if (!tryAddPage()) throw SdlError("cannot make room for the pictures");
}

void TextureStore::keep(const Tile& tile) {
  if (const auto found = cellOfTile_.find(tile.id); found != cellOfTile_.end()) {
    cells_[found->second].lastFrame = frame_;
  }
}

void TextureStore::bring(std::span<const Tile* const> tiles) {
  giveCells(tiles);
  // This relies on giveCells having just refilled the arriving list.
  if (arriving_.empty() && pages_.size() < pagesAhead_ && !tryAddPage()) stopAddingAhead();
  sendArriving();
}

void TextureStore::giveCells(std::span<const Tile* const> tiles) {
  arriving_.clear();
  for (const Tile* tile : tiles) {
    // A tile named twice gets one cell. One already held is not stamped here: without a call to
    // keep, its cell could go to a later tile.
    if (cellOfTile_.contains(tile->id)) continue;
    // An index stays valid when vacateCell adds a page and the cells move in memory.
    const std::size_t index = vacateCell();
    cellOfTile_[tile->id] = index;
    cells_[index].tile = tile->id;
    cells_[index].lastFrame = frame_;
    arriving_.emplace_back(tile, index);
  }
}

// The helpers unpack a batch while this thread sends the one before to its textures.
void TextureStore::sendArriving() {
  unpacked_.resize(2 * kBatch * kTilePixels);
  const std::size_t batches = (arriving_.size() + kBatch - 1) / kBatch;
  const auto batch = [&](std::size_t number) {
    const std::size_t first = number * kBatch;
    return std::span(arriving_).subspan(first).first(std::min(kBatch, arriving_.size() - first));
  };
  const auto room = [&](std::size_t number, std::size_t i) {
    // Batches alternate between two halves: batch 3 is unpacked where batch 1 was, while batch 2
    // is sent from the other half.
    const std::size_t half = (number % 2) * kBatch;
    return std::span(unpacked_).subspan((half + i) * kTilePixels).first<kTilePixels>();
  };
  const auto unpacking = [&](std::size_t number) -> std::function<void(std::size_t)> {
    return [&, number](std::size_t i) { batch(number)[i].first->unpack(room(number, i)); };
  };
  if (batches > 0) pool_.run(batch(0).size(), unpacking(0));
  // The pool holds only a pointer to the work, so this must live until finish.
  std::function<void(std::size_t)> next;
  for (std::size_t number = 0; number < batches; ++number) {
    const bool isLast = number + 1 == batches;
    if (!isLast) {
      next = unpacking(number + 1);
      pool_.start(batch(number + 1).size(), next);
    }
    for (std::size_t i = 0; i < batch(number).size(); ++i) {
      const auto& [tile, index] = batch(number)[i];
      const Cell& cell = cells_[index];
      // A tile at the picture's edge may be smaller than its cell, and its rows are packed at its
      // own width.
      const SDL_Rect target{cell.corner.x, cell.corner.y, tile->width, tile->height};
      SDL_UpdateTexture(cell.page, &target, room(number, i).data(),
                        tile->width * static_cast<int>(sizeof(Uint32)));
    }
    if (!isLast) pool_.finish();
  }
}

std::size_t TextureStore::vacateCell() {
  // Unused cells still have frame 0, so they go first once frames have begun.
  const auto oldest = std::ranges::min_element(cells_, {}, &Cell::lastFrame);
  if (oldest->lastFrame < frame_) {
    cellOfTile_.erase(oldest->tile);
    return oldest - cells_.begin();
  }
  const std::size_t firstNew = cells_.size();
  addPage();
  return firstNew;
}

}  // namespace host
