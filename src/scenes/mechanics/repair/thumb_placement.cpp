/*
 * Builds one tool and one target for each piece and offers them all as separate drags. Pieces,
 * thumbs and targets share one index, which also gives each drag its code. An arrival marks the
 * thumb through its opacity, and the group is done when all the thumbs carry that mark. The span
 * of pieces is not copied, so its array must outlive this object.
 */
#include "scenes/mechanics/repair/thumb_placement.h"

#include <algorithm>
#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"

namespace sparkle::repair {
namespace {

ToolSpec thumbOf(const Piece& piece, const PieceStyle& style) {
  ToolSpec thumb{.panel = {.picture = piece.thumb,
                           .at = piece.slot,
                           .scale = style.scale,
                           .z = style.z,
                           .opacity = style.waitingOpacity},
                 .parking = style.parking,
                 .grip = style.grip,
                 .returnsTo = piece.returnsTo,
                 .returnZ = style.returnZ};
  // This replaces the picture in the style's grip. An empty one leaves the thumb's own picture in
  // the hand.
  thumb.grip.picture = piece.picture;
  return thumb;
}

}  // namespace

ThumbPlacement::ThumbPlacement(RepairFrame& frame, const PieceStyle& style,
                               std::span<const Piece> pieces)
    : frame_(frame), style_(style), pieces_(pieces) {
  for (const Piece& piece : pieces) {
    thumbs.emplace_back(frame, thumbOf(piece, style));
    ThumbTargets.push_back(&frame.addTarget(piece.target, style.targetScale));
  }
}

void ThumbPlacement::offer(Callback done, std::function<void(std::size_t)> placed) {
  done_ = std::move(done);
  placed_ = std::move(placed);
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // With a first code of 40, the third piece gets 42. If there are no pieces, nothing is offered
    // and `done` is never called.
    DragToTarget(thumbs[i], {.code = style_.firstCode + static_cast<int>(i),
                             .target = ThumbTargets[i],
                             .restsAt = pieces_[i].target,
                             .pulsesAfterMiss = style_.pulsesAfterMiss,
                             .arrived = [this, i] { place(i); }});
  }
}

void ThumbPlacement::place(std::size_t piece) {
  // This has to come before PuzzleComplt(), which reads the opacity back. The waiting and placed
  // values must differ, even if only as 254 and 255 do, or unplaced pieces would count as placed.
  thumbs[piece].sprite().setOpacity(style_.placedOpacity);
  thumbs[piece].sprite().setZ(style_.z);
  if (placed_) placed_(piece);
  // `done` may run in here, and the next line still uses the members, so `done` must not destroy
  // this object.
  PuzzleComplt();
  frame_.ParticalCleanStars({pieces_[piece].sparkle.value_or(pieces_[piece].target)});
}

void ThumbPlacement::PuzzleComplt() {
  const auto isPlaced = [this](const Tool& thumb) {
    return thumb.sprite().opacity() == style_.placedOpacity;
  };
  if (std::ranges::all_of(thumbs, isPlaced)) done_();
}

void ThumbPlacement::hide() {
  for (const Tool& thumb : thumbs) thumb.sprite().hide();
}

}  // namespace sparkle::repair
