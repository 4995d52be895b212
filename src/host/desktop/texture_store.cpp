#include "host/desktop/texture_store.h"

#include <algorithm>

namespace host {
namespace {

// Enough for the fullest screen of the game.
constexpr int kFirstPages = 6;

}  // namespace

TextureStore::TextureStore(SDL_Renderer& renderer) : renderer_(renderer) {
  for (int i = 0; i < kFirstPages; ++i) addPage();
}

void TextureStore::addPage() {
  SDL_Texture* page =
      SDL_CreateTexture(&renderer_, kPixelFormat, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
  if (!page) throw SdlError("cannot make room for the pictures");
  pages_.emplace_back(page);
  for (int y = 0; y < kPageSide; y += kTileSideWithRim) {
    for (int x = 0; x < kPageSide; x += kTileSideWithRim) cells_.push_back({page, {x, y}});
  }
}

void TextureStore::keep(const Tile& tile) {
  if (const auto found = cellOfTile_.find(tile.id); found != cellOfTile_.end()) {
    cells_[found->second].lastFrame = frame_;
  }
}

TextureStore::Cell TextureStore::cellOf(const Tile& tile) {
  if (const auto found = cellOfTile_.find(tile.id); found != cellOfTile_.end()) {
    return cells_[found->second];
  }
  const std::size_t index = vacateCell();
  cellOfTile_[tile.id] = index;
  Cell& cell = cells_[index];
  cell.tile = tile.id;
  cell.lastFrame = frame_;
  tile.unpackInto(*cell.page, cell.corner);
  return cell;
}

std::size_t TextureStore::vacateCell() {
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
