// Which parts of a frame show, and which have changed since the last one.
#include "host/desktop/sdl_canvas.h"

#include <algorithm>

namespace host {

// Without a GPU, drawing what a later stroke paints over costs as much as drawing what shows.
void SdlCanvas::findHiders() {
  hiders_.clear();
  if (!savings_.culling) return;
  // A pixel is painted where its centre falls: one that lies a pixel or more inside a box is
  // painted whole by it.
  const float pixel = 1 / zoom_;
  for (std::size_t i = 0; i < strokes_.size(); ++i) {
    const Stroke& stroke = strokes_[i];
    if (stroke.tint.alpha != SDL_ALPHA_OPAQUE) continue;
    if (!stroke.picture) {
      hiders_.push_back({i, engine::Rect::of(screen_)});
    } else if (isUpright(stroke.toScreen)) {
      for (const engine::Rect& solid : stroke.level->solid) {
        const engine::Rect shown = solid.overlap(stroke.part);
        if (!shown.hasArea()) continue;
        const engine::Rect box = stroke.toScreen(shown).grown(-pixel);
        if (box.hasArea()) hiders_.push_back({i, box});
      }
    }
  }
}

bool SdlCanvas::isHidden(std::size_t strokeIndex, const engine::Rect& box) const {
  // The hiders come in the order of their strokes: only those after this one can hide it.
  const auto later = std::ranges::upper_bound(hiders_, strokeIndex, {}, &Hider::strokeIndex);
  return std::any_of(later, hiders_.end(), [&](const Hider& hider) {
    return hider.box.left <= box.left && box.right <= hider.box.right &&
           hider.box.bottom <= box.bottom && box.top <= hider.box.top;
  });
}

// Whatever lies outside the boxes of the strokes that came, went or changed is as it was.
Damage SdlCanvas::changesSinceShown() const {
  // Filtering reaches a pixel past a box, and the area clipped to may lose a part of one.
  Damage changes(screen_, 2 / std::min(zoom_, 1.f));
  if (!keepsPixels_ || !savings_.partialRedraw || wholeFrameDue_ || zoom_ != shownZoom_ ||
      !isSame(windowPixels_, shownPixels_)) {
    changes.addAll();
    return changes;
  }
  forEachUnpaired<Stroke>(
      shown_, strokes_, [](const Stroke& a, const Stroke& b) { return a.drawsAsDoes(b); },
      [&](const Stroke& stroke) {
        if (stroke.box.hasArea()) changes.add(stroke.box);
      });
  if (changes.isMostOfTheScreen()) changes.addAll();
  return changes;
}

// The part less each band along its sides that later strokes hide, or nothing if they hide all.
// What is left has to be a box, so only a hider that reaches across the part takes a band off. A
// turned stroke's part is shown whole or not at all.
engine::Rect SdlCanvas::shownPart(std::size_t strokeIndex, const engine::Rect& part) const {
  const engine::Affine& toScreen = strokes_[strokeIndex].toScreen;
  if (!isUpright(toScreen)) return isHidden(strokeIndex, toScreen(part)) ? engine::Rect{} : part;
  const engine::Rect whole = toScreen(part);
  engine::Rect shown = whole;
  const auto later = std::ranges::upper_bound(hiders_, strokeIndex, {}, &Hider::strokeIndex);
  // A band taken off may leave what is left within the reach of a hider passed already.
  for (bool isTrimmed = true; isTrimmed && shown.hasArea();) {
    isTrimmed = false;
    for (auto hider = later; hider != hiders_.end() && shown.hasArea(); ++hider) {
      const engine::Rect& box = hider->box;
      if (!box.overlap(shown).hasArea()) continue;
      const engine::Rect before = shown;
      if (box.bottom <= shown.bottom && shown.top <= box.top) {
        if (box.left <= shown.left) shown.left = box.right;
        if (shown.right <= box.right) shown.right = box.left;
      } else if (box.left <= shown.left && shown.right <= box.right) {
        if (box.bottom <= shown.bottom) shown.bottom = box.top;
        if (shown.top <= box.top) shown.top = box.bottom;
      }
      isTrimmed |= shown != before;
    }
  }
  if (!shown.hasArea()) return {};
  // Back into the picture's units, only the sides that moved: one that did not still meets the
  // next tile exactly, with no crack between them. A mirrored map swaps the sides.
  const bool isMirroredX = toScreen.xAxis.x < 0, isMirroredY = toScreen.yAxis.y < 0;
  const auto x = [&](float screen) { return (screen - toScreen.origin.x) / toScreen.xAxis.x; };
  const auto y = [&](float screen) { return (screen - toScreen.origin.y) / toScreen.yAxis.y; };
  engine::Rect kept = part;
  if (shown.left != whole.left) (isMirroredX ? kept.right : kept.left) = x(shown.left);
  if (shown.right != whole.right) (isMirroredX ? kept.left : kept.right) = x(shown.right);
  if (shown.bottom != whole.bottom) (isMirroredY ? kept.top : kept.bottom) = y(shown.bottom);
  if (shown.top != whole.top) (isMirroredY ? kept.bottom : kept.top) = y(shown.top);
  return kept.overlap(part);
}

void SdlCanvas::addPatches(std::size_t strokeIndex, std::size_t area, const engine::Rect& within) {
  const Stroke& stroke = strokes_[strokeIndex];
  if (!stroke.picture) return patches_.push_back({&stroke, area});
  forEachTile(stroke, within, [&](const Tile& tile, const engine::Rect& part) {
    if (const engine::Rect shown = shownPart(strokeIndex, part); shown.hasArea()) {
      patches_.push_back({&stroke, area, &tile, shown, stroke.level->unit});
    }
  });
}

}  // namespace host
