// A group of pieces in the panel, each to be carried onto a place of its own, in any order.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

// A piece's opacity tells whether it has been placed.
inline constexpr int PickableOpacity = 254;
inline constexpr int kPlaced = 255;

struct Piece {
  std::string_view thumb;
  // Held and placed, if that is another picture.
  std::string_view picture{};
  Place slot;
  Place target;
  // Where these are not the target and the slot.
  std::optional<Place> sparkle{};
  std::optional<Place> returnsTo{};
};

// What the pieces of a group have in common.
struct PieceStyle {
  // The DragTarget of the first piece; the others count on from it.
  int firstCode;
  float scale = 0.6f;
  // In the panel and once placed.
  int z = 35;
  Vec2 parking = kOffToTheRight;
  Grip grip{};
  std::optional<int> returnZ{};
  float targetScale = 0.2f;
  bool pulsesAfterMiss = false;
  int waitingOpacity = PickableOpacity;
  int placedOpacity = kPlaced;
};

class ThumbPlacement {
 public:
  ThumbPlacement(RepairFrame& frame, const PieceStyle& style, std::span<const Piece> pieces);

  std::deque<Tool> thumbs;

  // Lets the child place whichever pieces show. It leaves touches as they are.
  void offer(Callback done, std::function<void(std::size_t piece)> placed = nullptr);
  void hide();

 private:
  void place(std::size_t piece);
  void PuzzleComplt();

  RepairFrame& frame_;
  PieceStyle style_;
  std::span<const Piece> pieces_;
  std::vector<const Sprite*> ThumbTargets;
  std::function<void(std::size_t)> placed_;
  Callback done_;
};

}  // namespace sparkle::repair
