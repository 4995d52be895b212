/*
 * Cuts a picture that arrives row by row into compressed tiles, and passes averaged pairs of rows
 * to a smaller cutter for the next level. Rows gather in a strip one tile high, with rims. A full
 * strip is cut, and its last rows begin the next one, so neighbouring tiles overlap by their rims.
 * The picture's last row triggers the final cut, the ink box and the search for solid areas, so
 * rows must come from the top down and add up to the stated height.
 */
#include "host/desktop/tiles.h"

#include <lz4.h>

#include <algorithm>
#include <array>
#include <atomic>

namespace host {
namespace {

constexpr int kBothRims = 2 * kTileRim;
constexpr int kPixelBytes = sizeof(Uint32);
constexpr int kTileBytes = kTilePixels * kPixelBytes;

using TilePixels = std::array<Uint32, kTilePixels>;

bool isInked(Uint32 pixel) { return pixel != 0; }

// Around the inked pixels, grown by one, within the pixels inside the rim. Nothing if none is.
SDL_Rect inkedPart(std::span<const Uint32> pixels, int width, int height) {
  // These start inside out, so the first inked row sets them, and a right of -1 means that there
  // was none.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * width, width);
    const auto first = std::ranges::find_if(row, isInked);
    if (first == row.end()) continue;
    left = std::min(left, static_cast<int>(first - row.begin()));
    right = std::max(
        right,
        static_cast<int>(std::find_if(row.rbegin(), row.rend(), isInked).base() - row.begin()));
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (right < 0) return {};
  // Right and bottom are exclusive: ink in columns 5 to 9, well inside the tile, gives 4 and 11.
  left = std::max(left - 1, kTileRim);
  top = std::max(top - 1, kTileRim);
  right = std::min(right + 1, width - kTileRim);
  bottom = std::min(bottom + 1, height - kTileRim);
  return {left, top, right - left, bottom - top};
}

std::vector<char> pack(std::span<const Uint32> pixels) {
  // The bound is LZ4's worst case for a full tile, so the output fits however badly the pixels
  // compress.
  std::array<char, LZ4_COMPRESSBOUND(kTileBytes)> packed;
  const int size = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()), packed.data(),
                                        static_cast<int>(pixels.size_bytes()), packed.size());
  return {packed.begin(), packed.begin() + size};
}

}  // namespace

// A tile smaller than full size fills only the start of `pixels`, in rows of its own width; what
// follows has no meaning.
void Tile::unpack(std::span<Uint32, kTilePixels> pixels) const {
  LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()),
                      static_cast<int>(packed.size()), kTileBytes);
}

// At density 2, a picture 300 pixels high has a unit of 0.5 and a full height of 150.
TileCutter::TileCutter(std::span<Level> levels, int width, int height, int density, bool keepsTiles)
    : TileCutter(levels, width, height,
                 engine::Vec2{1.f / static_cast<float>(density), 1.f / static_cast<float>(density)},
                 static_cast<float>(height) / static_cast<float>(density), keepsTiles) {}

TileCutter::TileCutter(std::span<Level> levels, int width, int height, engine::Vec2 unit,
                       float fullHeight, bool keepsTiles)
    : level_(levels.front()),
      keepsTiles_(keepsTiles),
      whole_{0, 0, width, height},
      fullHeight_(fullHeight),
      pitch_(width + kBothRims),
      tilesAcross_((width + kTileSide - 1) / kTileSide),
      strip_(keepsTiles_
                 ? static_cast<std::size_t>(pitch_) * std::min(kTileSideWithRim, height + kBothRims)
                 : 0),
      halfRow_((width + 1) / 2) {
  level_.unit = unit;
  if (levels.size() == 1) return;
  // The full height is passed on unhalved so that the levels share one top edge. With a unit of 1,
  // 5 rows become 3 rows of unit 2, and the extra one reaches down to -1.
  smaller_ = std::make_unique<TileCutter>(
      TileCutter(levels.subspan(1), (width + 1) / 2, (height + 1) / 2, unit * 2, fullHeight));
}

void TileCutter::addRow(std::span<const Uint32> row) {
  if (keepsTiles_) cutRow(row);
  // The order matters: cutRow uses the count as this row's index from 0, while passOn expects it
  // to include this row.
  ++rowsTaken_;
  if (smaller_) passOn(row);
}

// At the picture's edge the rim repeats the outermost pixels.
void TileCutter::cutRow(std::span<const Uint32> row) {
  noteInk(row);
  if (rowsTaken_ == 0) addToStrip(row);
  addToStrip(row);
  if (rowsTaken_ + 1 < whole_.h) return;
  addToStrip(row);
  // If the last row has just completed a strip, only the carried-over rows remain, and they are
  // already in tiles.
  if (stripRows_ > kBothRims) cutStrip();
  // noteInk grows the box by a pixel each way, which may reach outside the picture.
  SDL_IntersectRect(&ink_, &whole_, &ink_);
  level_.ink = placeOf(ink_);
  findSolid();
}

// Pixel rows count down from the top, but places count up from the bottom. With a unit of 0.5 and
// a full height of 150, rows 10 to 30 lie between 135 and 145.
engine::Rect TileCutter::placeOf(const SDL_Rect& pixels) const {
  const auto x = [&](int own) { return static_cast<float>(own) * level_.unit.x; };
  const auto y = [&](int own) { return fullHeight_ - static_cast<float>(own) * level_.unit.y; };
  return {x(pixels.x), y(pixels.y + pixels.h), x(pixels.x + pixels.w), y(pixels.y)};
}

void TileCutter::noteInk(std::span<const Uint32> row) {
  const auto first = std::ranges::find_if(row, isInked);
  if (first == row.end()) return;
  const auto end = std::find_if(row.rbegin(), row.rend(), isInked).base();
  // The filter needs a clear pixel on each side to fade into.
  const SDL_Rect inked{static_cast<int>(first - row.begin()) - 1, rowsTaken_ - 1,
                       static_cast<int>(end - first) + 2, 3};
  SDL_UnionRect(&ink_, &inked, &ink_);
}

void TileCutter::addToStrip(std::span<const Uint32> row) {
  const auto line = stripRow(stripRows_++);
  std::ranges::copy(row, line.begin() + kTileRim);
  line.front() = row.front();
  line.back() = row.back();
  // Cutting at once resets the row count, so the next line still falls within the strip.
  if (stripRows_ == kTileSideWithRim) cutStrip();
}

void TileCutter::cutStrip() {
  // Cutters share this count, and being atomic it gives distinct ids across threads. The first is
  // 1, which leaves 0 for a cell without a tile.
  static std::atomic<std::uint64_t> tilesCut = 0;
  TilePixels room;
  for (int left = 0; left < whole_.w; left += kTileSide) {
    const int width = std::min(kTileSideWithRim, pitch_ - left);
    const auto pixels = std::span(room).first(static_cast<std::size_t>(width) * stripRows_);
    for (int y = 0; y < stripRows_; ++y) {
      std::ranges::copy(stripRow(y).subspan(left, width), pixels.begin() + y * width);
    }
    // Noted before clear tiles are skipped, because findSolid needs an entry for every place in
    // the grid.
    solidTiles_.push_back(std::ranges::all_of(pixels, isOpaquePixel));
    const SDL_Rect inked = inkedPart(pixels, width, stripRows_);
    if (SDL_RectEmpty(&inked)) continue;
    level_.tiles.push_back(
        {.id = ++tilesCut,
         .place = placeOf({left, stripTop_, width - kBothRims, stripRows_ - kBothRims}),
         .ink =
             placeOf({left + inked.x - kTileRim, stripTop_ + inked.y - kTileRim, inked.w, inked.h}),
         .width = static_cast<std::int16_t>(width),
         .height = static_cast<std::int16_t>(stripRows_),
         .isSolid = solidTiles_.back(),
         .packed = pack(pixels)});
  }
  // The last rows of this line of tiles are the first of the next.
  for (int y = 0; y < kBothRims; ++y) {
    std::ranges::copy(stripRow(stripRows_ - kBothRims + y), stripRow(y).begin());
  }
  stripTop_ += kTileSide;
  stripRows_ = kBothRims;
}

// Each run of solid tiles along a row, as far down as all the tiles below it are solid too. A
// box that another holds is left out.
void TileCutter::findSolid() {
  const int rows = static_cast<int>(solidTiles_.size()) / tilesAcross_;
  const auto isSolidAt = [&](int column, int row) {
    return solidTiles_[static_cast<std::size_t>(row) * tilesAcross_ + column];
  };
  const auto isSolidAlong = [&](int first, int end, int row) {
    for (int column = first; column < end; ++column) {
      if (!isSolidAt(column, row)) return false;
    }
    return true;
  };
  std::vector<SDL_Rect> boxes;
  for (int row = 0; row < rows; ++row) {
    for (int first = 0; first < tilesAcross_;) {
      if (!isSolidAt(first, row)) {
        ++first;
        continue;
      }
      int end = first;
      while (end < tilesAcross_ && isSolidAt(end, row)) ++end;
      int lastRow = row;
      while (lastRow + 1 < rows && isSolidAlong(first, end, lastRow + 1)) ++lastRow;
      const SDL_Rect box{first, row, end - first, lastRow + 1 - row};
      // In a solid grid of 3 by 2 tiles, row 0 gives a box of 3 by 2, and row 1 one of 3 by 1
      // inside it, which is dropped. Boxes that only partly overlap both stay.
      const bool isHeld = std::ranges::any_of(boxes, [&](const SDL_Rect& other) {
        SDL_Rect both;
        return SDL_IntersectRect(&box, &other, &both) && SDL_RectEquals(&both, &box);
      });
      if (!isHeld) boxes.push_back(box);
      first = end;
    }
  }
  for (const SDL_Rect& box : boxes) {
    SDL_Rect pixels{box.x * kTileSide, box.y * kTileSide, box.w * kTileSide, box.h * kTileSide};
    // The last column and row of tiles can reach past the picture, so the box is clipped to it.
    SDL_IntersectRect(&pixels, &whole_, &pixels);
    level_.solid.push_back(placeOf(pixels));
  }
}

void TileCutter::passOn(std::span<const Uint32> row) {
  const bool isUpper = rowsTaken_ % 2 == 1;
  if (isUpper) upperRow_.assign(row.begin(), row.end());
  // An odd last row has no partner and is averaged with itself: 5 rows pass on 3, the height that
  // the smaller cutter was given.
  if (isUpper && rowsTaken_ < whole_.h) return;
  halve(upperRow_, row, halfRow_);
  smaller_->addRow(halfRow_);
}

}  // namespace host
