// Pictures are kept in packed tiles, so that a scene can hold many, and only what is on the screen
// and not clear has to be unpacked.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "host/desktop/pixels.h"

namespace host {

// A tile has a rim of its neighbours' pixels, so that the filter shows no seam between them.
inline constexpr int kTileRim = 1;
inline constexpr int kTileSideWithRim = 128;
inline constexpr int kTileSide = kTileSideWithRim - 2 * kTileRim;
inline constexpr std::size_t kTilePixels = kTileSideWithRim * kTileSideWithRim;
static_assert(kTileSideWithRim <= INT16_MAX, "a tile's sides are kept in 16 bits");

struct Tile {
  // Its pixels, rim included, row after row of `width`.
  void unpack(std::span<Uint32, kTilePixels> pixels) const;

  std::uint64_t id;  // Never used twice.
  // Without the rim, in the picture's units from the bottom left.
  engine::Rect place;
  // The part of its place that is not clear, with a pixel beyond for the filter to fade into,
  // measured as its place is. The rim counts, as the filter reaches into it.
  engine::Rect ink;
  // With the rim, in its own pixels. Small, so that the flag fits beside them.
  std::int16_t width;
  std::int16_t height;
  // Whether all its pixels are opaque, rim included.
  bool isSolid = false;
  std::vector<char> packed;
};

// One copy of a picture.
struct Level {
  // How many of the picture's units one of its pixels covers, along each side.
  engine::Vec2 unit{1, 1};
  // All but its clear borders, measured as a tile's place is.
  engine::Rect ink;
  // A few boxes, measured as a tile's place is, that together cover the tiles of opaque pixels
  // only, rim included. Drawn without a seam, what lies under them never shows.
  std::vector<engine::Rect> solid;
  std::vector<Tile> tiles;
};

// Takes a picture row by row, from the top, and fills a chain of ever smaller levels. The picture
// never lies in memory whole.
class TileCutter {
 public:
  // The sides are in pixels, `density` of them to a unit. Where another copy stands in for the
  // first level, that level is left empty, and only the smaller ones are cut, from its rows.
  TileCutter(std::span<Level> levels, int width, int height, int density = 1,
             bool keepsTiles = true);
  // The same with `unit` as the level's, and the picture `fullHeight` units high.
  TileCutter(std::span<Level> levels, int width, int height, engine::Vec2 unit, float fullHeight,
             bool keepsTiles = true);

  void addRow(std::span<const Uint32> row);

 private:
  std::span<Uint32> stripRow(int y) { return std::span(strip_).subspan(y * pitch_, pitch_); }
  void cutRow(std::span<const Uint32> row);
  engine::Rect placeOf(const SDL_Rect& pixels) const;
  void noteInk(std::span<const Uint32> row);
  void addToStrip(std::span<const Uint32> row);
  void cutStrip();
  void findSolid();
  void passOn(std::span<const Uint32> row);

  Level& level_;
  // Whether this level is cut into tiles, or only passes its rows on.
  const bool keepsTiles_;
  const SDL_Rect whole_;
  // In units.
  const float fullHeight_;
  int rowsTaken_ = 0;
  SDL_Rect ink_{};

  // The rows of the next line of tiles, with their rim.
  const int pitch_;
  const int tilesAcross_;
  std::vector<Uint32> strip_;
  int stripTop_ = 0;
  int stripRows_ = 0;
  // Whether each tile is opaque, row after row of tiles.
  std::vector<bool> solidTiles_;

  std::unique_ptr<TileCutter> smaller_;
  std::vector<Uint32> upperRow_;
  std::vector<Uint32> halfRow_;
};

}  // namespace host
