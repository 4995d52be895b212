#include "host/desktop/picture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "host/desktop/pixels.h"

namespace host {
namespace {

// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;
// The smallest copy has a unit for each this many pixels of the window, whatever the density.
constexpr int kSmallestCopy = 16;
// The fitted copy serves a scale this close to its own, as a small picture's rounds off.
constexpr float kFitSlack = 0.05f;

}  // namespace

int pictureDensityFor(SDL_Point window) {
  return window.x > kDesignScreen.x || window.y > kDesignScreen.y ? kLargeDensity : 1;
}

engine::Vec2 windowScaleFor(engine::Size size, SDL_Point window) {
  const engine::Vec2 perAxis{static_cast<float>(window.x) / static_cast<float>(kDesignScreen.x),
                             static_cast<float>(window.y) / static_cast<float>(kDesignScreen.y)};
  const bool isBackground = size.width == static_cast<float>(kDesignScreen.x) &&
                            size.height == static_cast<float>(kDesignScreen.y);
  if (isBackground) return perAxis;
  const float uniform = std::min(perAxis.x, perAxis.y);
  return {uniform, uniform};
}

Picture::Picture(int width, int height, RowSource source, int density, engine::Vec2 fit)
    : width_(width),
      height_(height),
      density_(density),
      source_(std::move(source)),
      levels_(std::bit_width(static_cast<unsigned>(kSmallestCopy * density))) {
  const engine::Size units = size();
  const SDL_Point fitted{static_cast<int>(std::lround(units.width * fit.x)),
                         static_cast<int>(std::lround(units.height * fit.y))};
  // Only where it has fewer pixels than the picture, and more than its next copy.
  if (fitted.x < width && fitted.y < height && 2 * fitted.x > width && 2 * fitted.y > height) {
    fitted_ = fitted;
  }
}

engine::Size Picture::size() const {
  const auto density = static_cast<float>(density_);
  return {static_cast<float>(width_) / density, static_cast<float>(height_) / density};
}

void Picture::prepare() const {
  std::call_once(prepared_, [this] {
    const RowSource source = std::exchange(source_, nullptr);
    TileCutter cutter(levels_, width_, height_, density_);
    std::optional<TileCutter> fitCutter;
    std::optional<Shrinker> shrinker;
    if (fitted_.x > 0) {
      const engine::Size units = size();
      const engine::Vec2 unit{units.width / static_cast<float>(fitted_.x),
                              units.height / static_cast<float>(fitted_.y)};
      fitCutter.emplace(std::span(&fit_, 1), fitted_.x, fitted_.y, unit, units.height);
      shrinker.emplace(SDL_Point{width_, height_}, fitted_,
                       [&](std::span<const Uint32> row) { fitCutter->addRow(row); });
    }
    std::vector<Uint32> row(width_);
    for (int y = 0; y < height_; ++y) {
      source(y, row);
      opaque_ &= premultiply(row);
      cutter.addRow(row);
      if (shrinker) shrinker->addRow(row);
    }
  });
}

bool Picture::isOpaque() const {
  prepare();
  return opaque_;
}

const Level& Picture::levelFor(float scale, engine::Vec2 axes) const {
  prepare();
  const auto isNear = [](float pixelScale) { return std::abs(pixelScale - 1) < kFitSlack; };
  if (fitted_.x > 0 && isNear(axes.x * fit_.unit.x) && isNear(axes.y * fit_.unit.y)) return fit_;
  std::size_t level = 0;
  // Pixels of the window to one of the copy.
  float pixelScale = scale / static_cast<float>(density_);
  for (; pixelScale < kSmallestSmoothScale && level + 1 < levels_.size(); pixelScale *= 2) ++level;
  return levels_[level];
}

}  // namespace host
