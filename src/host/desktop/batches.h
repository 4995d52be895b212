// The order in which a frame's draws are carried out. Without a GPU, each change of texture or of
// blending from one draw to the next costs the driver tens of microseconds, and a block of memory
// for the rest of the frame.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace host {

// How a draw is carried out: draws that share it can be sent as one.
struct DrawWay {
  const void* texture = nullptr;
  bool blends = true;
  bool filters = true;

  friend bool operator==(const DrawWay&, const DrawWay&) = default;
};

struct Draw {
  // Without one, the draw is sent on its own, and nothing passes it.
  std::optional<DrawWay> way;
  // Around all that it paints. Not looked at without a way.
  engine::Rect box;
};

// Brings each draw forward to the last run of draws of its way, as long as it overlaps none of
// those that it passes. The pixels are the same as in the order given: of two draws that change
// the same pixel, the later is still carried out later.
class Batches {
 public:
  // Indices into `draws`, in the order to carry them out. Valid until the next call.
  std::span<const std::size_t> order(std::span<const Draw> draws);

 private:
  struct Run {
    std::optional<DrawWay> way;
    engine::Rect bounds;
    std::size_t first;
    std::size_t last;
  };

  bool overlaps(const Run& run, const engine::Rect& box, std::span<const Draw> draws) const;

  std::vector<Run> runs_;
  // The next draw of the same run, for each draw.
  std::vector<std::size_t> next_;
  std::vector<std::size_t> order_;
};

}  // namespace host
