/*
 * Runs the sliding picture as a game of swaps: nine pieces are laid out by a random layout, and
 * each drop either exchanges two cells or sends the piece back. A PieceJob follows the finger and
 * notes which other piece lies under it, and drop settles the result and checks for the end. Each
 * piece knows its home and its present cell, and the picture is done when the two agree for all
 * nine.
 */
#include "scenes/puzzles/guest_room/swap_jigsaw.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "scenes/puzzles/guest_room/steps.h"

namespace sparkle::repair::guest_room {
namespace {

constexpr Prop kRoomPicture{
    .picture = "Picter_Frem_01.png", .at = Stretched{430, 518}, .scale = 0.6f, .z = 7};
constexpr std::string_view kMendedRoomPicture = "Picter_Frem_02.png";
constexpr Prop kBackdrop = backdrop("GuestWallBg.png", 30);
constexpr Prop kFinished{
    .picture = "PuzzleBox.png", .at = Uniform{568, 320}, .scale = 0.8f, .z = 32, .visible = false};
// Has opacity 0 but is not hidden: it only marks a cell for the probe.
constexpr Prop kCellDot{.picture = "DummyDot.png", .z = 80, .opacity = 0};

constexpr int kPieceZ = 31;
// Lifts the carried piece over the others at 31. put sets it back.
constexpr int kHeldZ = 35;
constexpr int kFirstPieceCode = 111;

// Each is the home of the piece with its number.
constexpr Uniform kCells[] = {
    {366.0005f, 434.0021f}, {568.0011f, 434.0021f}, {770.0018f, 434.0021f},
    {366.0005f, 316.0017f}, {567.0011f, 316.0017f}, {770.0018f, 316.0017f},
    {366.0005f, 196.0013f}, {568.0011f, 196.0013f}, {770.0018f, 196.0013f},
};

// The cell, counted from 1, on which each piece starts. None starts at home.
constexpr std::size_t ShuffleLayouts[][std::size(kCells)] = {
    {9, 7, 5, 3, 1, 8, 6, 4, 2}, {9, 8, 7, 6, 4, 5, 3, 2, 1}, {8, 5, 4, 3, 2, 1, 9, 6, 7},
    {2, 1, 4, 3, 6, 5, 9, 7, 8}, {2, 3, 1, 6, 4, 5, 8, 9, 7}, {8, 9, 1, 2, 3, 4, 5, 6, 7},
    {3, 7, 9, 5, 8, 4, 2, 1, 6}, {5, 3, 9, 7, 6, 2, 4, 1, 8}, {6, 5, 4, 3, 2, 1, 9, 7, 8},
};

}  // namespace

class SwapJigsaw::PieceJob final : public Job {
 public:
  // The codes run from 111 for home 0 to 119 for home 8.
  PieceJob(SwapJigsaw& jigsaw, Piece& piece)
      : Job(piece.sprite, kFirstPieceCode + static_cast<int>(piece.home)),
        jigsaw_(jigsaw),
        piece_(piece) {}

  void pick() override { piece_.sprite.setZ(kHeldZ); }

  void move(Vec2 finger) override {
    piece_.sprite.setPosition(finger);
    jigsaw_.frame_.FingerProbe.setPosition(finger);
    over_ = jigsaw_.otherUnderProbe(piece_);
  }

  // Clears over_ in passing, so a later lift without a move cannot swap with a stale piece.
  void lift() override { jigsaw_.drop(piece_, std::exchange(over_, nullptr)); }

  // The goal is the piece's home, though a drop on any other cell counts as a move too.
  std::optional<Vec2> goal() const override { return jigsaw_.scene_.at(kCells[piece_.home]); }

 private:
  SwapJigsaw& jigsaw_;
  Piece& piece_;
  // Noted at each move, because the probe is parked before the lift is heard.
  Piece* over_ = nullptr;
};

SwapJigsaw::SwapJigsaw(RepairFrame& frame)
    : RepairTask(frame),
      roomPicture_(scene_.add(kRoomPicture)),
      backdrop_(scene_.add(kBackdrop)),
      finished_(scene_.add(kFinished)) {
  scene_.preload(kMendedRoomPicture);
  for (std::size_t home = 0; home < std::size(kCells); ++home) {
    const std::string picture = numbered("PuzzlePart_", static_cast<int>(home) + 1);
    // The jobs keep references into pieces_, so the vector must not grow after this constructor.
    // It is filled here, before any job is made.
    pieces_.push_back({.sprite = scene_.add({.picture = picture, .z = kPieceZ, .visible = false}),
                       .CellDot = scene_.add(kCellDot),
                       .home = home,
                       .cell = home});
  }
}

void SwapJigsaw::ToolTrue(int step) {
  switch (step) {
    case kSwapPieces: return scene_.after(0s, [this] { CallNextLevel(); });
    case kPictureMended: return PuzzleView();
  }
}

// Shuffles the pieces and lays them out.
void SwapJigsaw::CallNextLevel() {
  const auto& layout = ShuffleLayouts[scene_.ports().random.below(std::ssize(ShuffleLayouts))];
  for (Piece& piece : pieces_) {
    // The layouts count from 1 and the cells from 0. In the first layout piece 0 has a 9 and goes
    // to cell 8. Each row names every cell once, so no two pieces share one.
    put(piece, layout[piece.home] - 1);
    piece.sprite.show();
    frame_.offer(std::make_unique<PieceJob>(*this, piece));
  }
}

// Keeps the cell number, the sprite and the dot together, so pieces should change cells only
// through here.
void SwapJigsaw::put(Piece& piece, std::size_t cell) {
  piece.cell = cell;
  piece.sprite.setZ(kPieceZ);
  piece.sprite.setPosition(scene_.at(kCells[cell]));
  piece.CellDot.setPosition(piece.sprite.position());
}

SwapJigsaw::Piece* SwapJigsaw::otherUnderProbe(const Piece& held) {
  for (Piece& piece : pieces_) {
    // The held piece's own dot is left out, so a drop on its own cell finds nothing. If the probe
    // meets two dots, the piece with the lower home wins.
    if (&piece != &held && frame_.FingerProbe.meets(piece.CellDot)) return &piece;
  }
  return nullptr;
}

void SwapJigsaw::drop(Piece& held, Piece* other) {
  // Saved first, because put overwrites held.cell. A piece from cell 8 dropped on one in cell 2
  // takes 2, and the other goes to 8. With no other piece, the held one returns to 8.
  const std::size_t from = held.cell;
  put(held, other ? other->cell : from);
  if (other) put(*other, from);
  PuzzleComplt();
}

void SwapJigsaw::PuzzleComplt() {
  const auto isHome = [](const Piece& piece) { return piece.cell == piece.home; };
  if (!std::ranges::all_of(pieces_, isHome)) return;

  for (const Piece& piece : pieces_) piece.sprite.hide();
  finished_.show();
  // The room's picture has z 7 and the backdrop 30, so the change stays covered until PuzzleView
  // shrinks the backdrop.
  roomPicture_.setPicture(kMendedRoomPicture);
  scene_.run(delay(1s), scene_.cheer(), scene_.particles(scene_.at(kScreenCentre), kConfetti));
  // Leaves time for the cheer and the confetti, which start after one second.
  frame_.advance(kPictureMended, 2.5s);
}

// Shrinks the view away.
void SwapJigsaw::PuzzleView() {
  backdrop_.run(scaleTo(0.5s, 0));
  finished_.run(scaleTo(0.5s, 0));
}

}  // namespace sparkle::repair::guest_room
