#include "host/desktop/batches.h"

#include <algorithm>
#include <limits>

namespace host {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// A box holds the corners of what a draw paints. Boxes that only touch share no pixel: the
// rasteriser paints a pixel on a common edge or corner for at most one of them.
bool share(const engine::Rect& a, const engine::Rect& b) { return a.overlap(b).hasArea(); }

engine::Rect around(const engine::Rect& a, const engine::Rect& b) {
  return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
          std::max(a.top, b.top)};
}

}  // namespace

bool Batches::overlaps(const Run& run, const engine::Rect& box, std::span<const Draw> draws) const {
  if (!share(run.bounds, box)) return false;
  for (std::size_t i = run.first; i != kNone; i = next_[i]) {
    if (share(draws[i].box, box)) return true;
  }
  return false;
}

std::span<const std::size_t> Batches::order(std::span<const Draw> draws) {
  runs_.clear();
  next_.assign(draws.size(), kNone);
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const Draw& draw = draws[i];
    Run* joined = nullptr;
    for (auto run = runs_.rbegin(); draw.way && run != runs_.rend(); ++run) {
      if (run->way == draw.way) {
        joined = &*run;
        break;
      }
      if (!run->way || overlaps(*run, draw.box, draws)) break;
    }
    if (joined) {
      next_[joined->last] = i;
      joined->last = i;
      joined->bounds = around(joined->bounds, draw.box);
    } else {
      runs_.push_back({draw.way, draw.box, i, i});
    }
  }
  order_.clear();
  for (const Run& run : runs_) {
    for (std::size_t i = run.first; i != kNone; i = next_[i]) order_.push_back(i);
  }
  return order_;
}

}  // namespace host
