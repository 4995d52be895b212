// A picture whose size is known at once, and whose pixels are worked out later, on any thread.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/ports/assets.h"
#include "host/desktop/pixels.h"
#include "host/desktop/tiles.h"

namespace host {

// The pictures are drawn for this screen, and again with this many times its pixels along each
// side.
inline constexpr SDL_Point kDesignScreen{1136, 640};
inline constexpr int kLargeDensity = 2;

// Whether a picture keeps a copy fitted to the window's scale, where it is given one. Only for
// measuring what the copies save.
inline std::atomic<bool> keepsFittedCopies = true;

// Pixels to a unit of the set of pictures that best fills a window of so many pixels: the design
// set's for a window no larger than its screen, the large set's for any other.
int pictureDensityFor(SDL_Point window);

// The window's pixels to a unit of a picture of this size, as it is mostly drawn: a background
// fills the window, and all else keeps its shape.
engine::Vec2 windowScaleFor(engine::Size size, SDL_Point window);

// It has ever smaller copies, so that it stays smooth when shrunk. Its colours are premultiplied by
// alpha, so filtering never drags in the colour of a clear pixel. It may have more pixels than its
// size: `density` of them along each side of a unit, to stay sharp when enlarged.
class Picture final : public engine::Texture, public std::enable_shared_from_this<Picture> {
 public:
  // Fills in row `y`. The rows are asked for once each, from the top down. It throws if the row
  // cannot be had.
  using RowSource = std::function<void(int y, std::span<Uint32> row)>;

  // The sides are in pixels, and whole multiples of `density`, which is a power of two. A picture
  // with more pixels than `fit` calls for, pixels to a unit along each side, keeps a copy with just
  // those, shrunk with care, in place of its full pixels; it is sharper and far quicker to draw at
  // that scale than the filter's work on the full picture, and it takes less memory. Drawn larger,
  // the picture is enlarged from that copy, and is a little softer than the full pixels would be.
  Picture(int width, int height, RowSource source, int density = 1, engine::Vec2 fit = {});

  engine::Size size() const override;
  int pixelCount() const { return width_ * height_; }

  // Whether a thread is working the pixels out, or has.
  bool isStarted() const { return isStarted_.load(std::memory_order_relaxed); }
  // Works the pixels out, or waits for the thread that is at it. The two below do so too. If the
  // rows cannot be had, or anything else fails on the way, the picture is broken: it has no pixels,
  // and is drawn as nothing. It never throws.
  void prepare() const;
  // Called once, by the first of the two below to find the picture broken. They are called by the
  // thread that draws, which may then say so.
  void whenBroken(std::function<void()> report);
  bool isOpaque() const;
  // The copy to draw when one unit of the picture covers `scale` pixels of the window, or `axes`
  // pixels along each of its sides.
  const Level& levelFor(float scale, engine::Vec2 axes) const;

 private:
  void work(const RowSource& source) const;
  void reportIfBroken() const;
  void prepareOnLanes(const RowSource& source, TileCutter& cutter, Shrinker* shrinker) const;

  int width_;
  int height_;
  int density_;
  // Nothing if there is no fitted copy.
  SDL_Point fitted_{};
  mutable RowSource source_;
  mutable std::once_flag prepared_;
  mutable std::atomic<bool> isStarted_ = false;
  mutable std::vector<Level> levels_;
  mutable Level fit_;
  mutable bool opaque_ = true;
  mutable bool isBroken_ = false;
  mutable std::function<void()> report_;
};

}  // namespace host
