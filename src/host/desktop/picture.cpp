#include "host/desktop/picture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <semaphore>
#include <utility>

#include "host/desktop/pixels.h"
#include "host/desktop/worker_thread.h"

namespace host {
namespace {

// Bilinear filtering skips pixels below this scale.
constexpr float kSmallestSmoothScale = 0.5f;
// A copy of the large set below this scale holds little that the next one lacks, and needs four
// times as many tiles.
constexpr float kSmallestLargeScale = 0.6f;
// The smallest copy has a unit for each this many pixels of the window, whatever the density.
constexpr int kSmallestCopy = 16;
// The fitted copy serves a scale this close to its own, as a small picture's rounds off.
constexpr float kFitSlack = 0.05f;
// A picture of the large set with this many pixels is decoded on one thread while others cut its
// tiles and shrink its fitted copy, as a scene waits for its largest.
constexpr int kPipelinedPixels = 1 << 18;
// Rows handed on at a time, and how many such batches may be on their way.
constexpr int kBatchRows = 32;
constexpr std::ptrdiff_t kBatchesOnTheirWay = 4;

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
  if (keepsFittedCopies && fitted.x < width && fitted.y < height && 2 * fitted.x > width &&
      2 * fitted.y > height) {
    fitted_ = fitted;
  }
}

engine::Size Picture::size() const {
  const auto density = static_cast<float>(density_);
  return {static_cast<float>(width_) / density, static_cast<float>(height_) / density};
}

void Picture::prepare() const {
  std::call_once(prepared_, [this] {
    isStarted_.store(true, std::memory_order_relaxed);
    try {
      work(std::exchange(source_, nullptr));
    } catch (...) {
      // Whatever it has of its pixels would show as a part of the picture, or as streaks.
      isBroken_ = true;
      opaque_ = false;
      for (Level& level : levels_) level = Level{.unit = level.unit};
      fit_ = Level{.unit = fit_.unit};
    }
  });
}

void Picture::whenBroken(std::function<void()> report) { report_ = std::move(report); }

void Picture::reportIfBroken() const {
  if (isBroken_ && report_) std::exchange(report_, nullptr)();
}

void Picture::work(const RowSource& source) const {
  // The fitted copy stands in for the full picture: it is all that a window of its scale draws,
  // and what little of the game is drawn larger, a pulse or a zoom, is enlarged from it.
  TileCutter cutter(levels_, width_, height_, density_, fitted_.x == 0);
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
  if (density_ > 1 && width_ * height_ >= kPipelinedPixels) {
    prepareOnLanes(source, cutter, shrinker ? &*shrinker : nullptr);
    return;
  }
  std::vector<Uint32> row(width_);
  for (int y = 0; y < height_; ++y) {
    source(y, row);
    opaque_ &= premultiply(row);
    cutter.addRow(row);
    if (shrinker) shrinker->addRow(row);
  }
}

// This thread decodes; the tiles are cut on one lane and the fitted copy shrunk on another, from
// the same batches of rows, each in the order of the rows.
void Picture::prepareOnLanes(const RowSource& source, TileCutter& cutter,
                             Shrinker* shrinker) const {
  std::counting_semaphore<kBatchesOnTheirWay> room(kBatchesOnTheirWay);
  {
    WorkerThread cutting;
    std::optional<WorkerThread> shrinking;
    if (shrinker) shrinking.emplace();
    for (int top = 0; top < height_; top += kBatchRows) {
      const int rows = std::min(kBatchRows, height_ - top);
      room.acquire();
      const std::shared_ptr<std::vector<Uint32>> batch(
          new std::vector<Uint32>(static_cast<std::size_t>(width_) * rows),
          [&room](std::vector<Uint32>* done) {
            delete done;
            room.release();
          });
      const auto rowOf = [width = width_](std::vector<Uint32>& pixels, int y) {
        return std::span(pixels).subspan(static_cast<std::size_t>(y) * width, width);
      };
      for (int y = 0; y < rows; ++y) {
        source(top + y, rowOf(*batch, y));
        opaque_ &= premultiply(rowOf(*batch, y));
      }
      cutting.post([&cutter, batch, rows, rowOf] {
        for (int y = 0; y < rows; ++y) cutter.addRow(rowOf(*batch, y));
      });
      if (shrinking) {
        shrinking->post([shrinker, batch, rows, rowOf] {
          for (int y = 0; y < rows; ++y) shrinker->addRow(rowOf(*batch, y));
        });
      }
    }
    cutting.wait();
    if (shrinking) shrinking->wait();
  }
}

bool Picture::isOpaque() const {
  prepare();
  reportIfBroken();
  return opaque_;
}

const Level& Picture::levelFor(float scale, engine::Vec2 axes) const {
  prepare();
  reportIfBroken();
  const auto isNear = [](float pixelScale) { return std::abs(pixelScale - 1) < kFitSlack; };
  if (fitted_.x > 0 && isNear(axes.x * fit_.unit.x) && isNear(axes.y * fit_.unit.y)) return fit_;
  std::size_t level = 0;
  // Pixels of the window to one of the copy.
  float pixelScale = scale / static_cast<float>(density_);
  const float smallest = density_ > 1 ? kSmallestLargeScale : kSmallestSmoothScale;
  for (; pixelScale < smallest && level + 1 < levels_.size(); pixelScale *= 2) ++level;
  return level == 0 && fitted_.x > 0 ? fit_ : levels_[level];
}

}  // namespace host
