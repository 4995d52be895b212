// The guest room's picture, in nine shuffled pieces. A piece dropped on another swaps cells with
// it.
#pragma once

#include <cstddef>
#include <vector>

#include "scenes/mechanics/repair/repair_frame.h"

namespace sparkle::repair::guest_room {

class SwapJigsaw final : public RepairTask {
 public:
  explicit SwapJigsaw(RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  class PieceJob;

  struct Piece {
    Sprite& sprite;
    // Stays on the piece's cell while the piece is carried, and catches the drops there.
    Sprite& CellDot;
    const std::size_t home;
    std::size_t cell;
  };

  void CallNextLevel();
  void put(Piece& piece, std::size_t cell);
  Piece* otherUnderProbe(const Piece& held);
  void drop(Piece& held, Piece* other);
  void PuzzleComplt();
  void PuzzleView();

  Sprite& roomPicture_;
  Sprite& backdrop_;
  Sprite& finished_;
  std::vector<Piece> pieces_;
};

}  // namespace sparkle::repair::guest_room
