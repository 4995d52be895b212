#include "host/desktop/picture.h"

#include <bit>
#include <utility>

namespace host {
namespace {

// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;
// The smallest copy has a unit for each this many pixels of the window, whatever the density.
constexpr int kSmallestCopy = 16;

}  // namespace

Picture::Picture(int width, int height, RowSource source, int density)
    : width_(width),
      height_(height),
      density_(density),
      source_(std::move(source)),
      levels_(std::bit_width(static_cast<unsigned>(kSmallestCopy * density))) {}

engine::Size Picture::size() const {
  const auto density = static_cast<float>(density_);
  return {static_cast<float>(width_) / density, static_cast<float>(height_) / density};
}

void Picture::prepare() const {
  std::call_once(prepared_, [this] {
    const RowSource source = std::exchange(source_, nullptr);
    TileCutter cutter(levels_, width_, height_, density_);
    std::vector<Uint32> row(width_);
    for (int y = 0; y < height_; ++y) {
      source(y, row);
      opaque_ &= premultiply(row);
      cutter.addRow(row);
    }
  });
}

bool Picture::isOpaque() const {
  prepare();
  return opaque_;
}

const Level& Picture::levelFor(float scale) const {
  prepare();
  std::size_t level = 0;
  // Pixels of the window to one of the copy.
  float pixelScale = scale / static_cast<float>(density_);
  for (; pixelScale < kSmallestSmoothScale && level + 1 < levels_.size(); pixelScale *= 2) ++level;
  return levels_[level];
}

}  // namespace host
