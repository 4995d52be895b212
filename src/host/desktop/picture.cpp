#include "host/desktop/picture.h"

#include <utility>

namespace host {
namespace {

// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;

}  // namespace

engine::Size Picture::size() const {
  return {static_cast<float>(width_), static_cast<float>(height_)};
}

void Picture::prepare() const {
  std::call_once(prepared_, [this] {
    const RowSource source = std::exchange(source_, nullptr);
    TileCutter cutter(levels_, width_, height_);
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
  for (; scale < kSmallestSmoothScale && level + 1 < levels_.size(); scale *= 2) ++level;
  return levels_[level];
}

}  // namespace host
