// What a frame is to draw, and the pictures that it needs worked out.
#include "host/desktop/sdl_canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace host {

void SdlCanvas::draw(const engine::Texture& texture, const engine::Rect& part,
                     const engine::Affine& toScreen, engine::Color tint) {
  if (toScreen.determinant() == 0 || !toScreen(part).intersects(engine::Rect::of(screen_))) return;
  strokes_.push_back(
      {static_cast<const Picture&>(texture).shared_from_this(), part, toScreen, tint});
}

void SdlCanvas::cover(engine::Color color) { strokes_.push_back({.tint = color}); }

bool SdlCanvas::coversAll(const Stroke& stroke) const {
  const engine::Rect box = stroke.toScreen(stroke.part).grown(kSlack);
  return stroke.picture && isUpright(stroke.toScreen) && box.contains({0, 0}) &&
         box.contains({screen_.width, screen_.height});
}

// Finds the last opaque picture that covers the screen, or the end if there is none, and works out
// the pictures of the strokes from it up. Those under it never show, and the frame neither waits
// for them nor draws them: a scene may keep large ones under its background. Whether a picture is
// opaque is known once it is worked out, beside those over it.
std::vector<SdlCanvas::Stroke>::iterator SdlCanvas::prepareFromBackdrop() {
  for (auto candidate = strokes_.end(); candidate != strokes_.begin();) {
    if (!coversAll(*--candidate)) continue;
    prepareAll(std::span(candidate, strokes_.end()));
    if (candidate->isOpaque()) return candidate;
  }
  prepareAll(strokes_);
  return strokes_.end();
}

// Side by side, as a new scene's first frame may need several. Those that the decoder is at are
// left to it: a thread that waited for one could have done another in the meantime.
void SdlCanvas::prepareAll(std::span<const Stroke> strokes) {
  unprepared_.clear();
  for (const Stroke& stroke : strokes) {
    if (stroke.picture && !stroke.picture->isStarted()) unprepared_.push_back(stroke.picture.get());
  }
  std::ranges::sort(unprepared_);
  unprepared_.erase(std::unique(unprepared_.begin(), unprepared_.end()), unprepared_.end());
  // The first pages are made here even when the decoder has started every picture: the frame
  // waits for it anyway. Once they are made, this costs a comparison.
  if (unprepared_.empty()) {
    textures_->makeFirstPages();
    return;
  }
  // The largest first, so that none is left to start when the others are done.
  std::ranges::sort(unprepared_, std::greater(), &Picture::pixelCount);
  const std::function<void(std::size_t)> prepare = [&](std::size_t i) {
    unprepared_[i]->prepare();
  };
  pool_.start(unprepared_.size(), prepare);
  // Meanwhile, before it joins in, this thread makes the textures that a screen's tiles need, as
  // only it may: the game's first frame then waits for the longer of the two alone.
  textures_->makeFirstPages();
  pool_.finish();
}

void SdlCanvas::measure(Stroke& stroke) const {
  if (!stroke.picture) {
    stroke.box = engine::Rect::of(screen_);
    return;
  }
  const float scale = std::sqrt(std::abs(stroke.toScreen.determinant())) * zoom_;
  const engine::Vec2 axes{std::hypot(stroke.toScreen.xAxis.x, stroke.toScreen.xAxis.y) * zoom_,
                          std::hypot(stroke.toScreen.yAxis.x, stroke.toScreen.yAxis.y) * zoom_};
  stroke.level = &stroke.picture->levelFor(scale, axes);
  const engine::Rect inked = stroke.level->ink.overlap(stroke.part);
  stroke.box = inked.hasArea() ? stroke.toScreen(inked) : engine::Rect{};
}

}  // namespace host
