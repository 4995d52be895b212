// A picture whose size is known at once, and whose pixels are worked out later, on any thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/ports/assets.h"
#include "host/desktop/tiles.h"

namespace host {

// It has ever smaller copies, so that it stays smooth when shrunk. Its colours are premultiplied by
// alpha, so filtering never drags in the colour of a clear pixel. It may have more pixels than its
// size: `density` of them along each side of a unit, to stay sharp when enlarged.
class Picture final : public engine::Texture, public std::enable_shared_from_this<Picture> {
 public:
  // Fills in row `y`. The rows are asked for once each, from the top down.
  using RowSource = std::function<void(int y, std::span<Uint32> row)>;

  // The sides are in pixels, and whole multiples of `density`, which is a power of two.
  Picture(int width, int height, RowSource source, int density = 1);

  engine::Size size() const override;

  // Works the pixels out, or waits for the thread that is at it. The two below do so too.
  void prepare() const;
  bool isOpaque() const;
  // The copy to draw when one unit of the picture covers `scale` pixels of the window.
  const Level& levelFor(float scale) const;

 private:
  int width_;
  int height_;
  int density_;
  mutable RowSource source_;
  mutable std::once_flag prepared_;
  mutable std::vector<Level> levels_;
  mutable bool opaque_ = true;
};

}  // namespace host
