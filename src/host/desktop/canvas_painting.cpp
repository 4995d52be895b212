// Painting what shows of a frame into the window.
#include "host/desktop/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace host {
namespace {

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(engine::Color color) {
  const auto scaled = [&](int channel) { return static_cast<Uint8>(channel * color.alpha / 255); };
  return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

void setFilter(SDL_Renderer& renderer, SDL_Texture& texture, SDL_ScaleMode filter) {
  if (SDL_ScaleMode now{}; SDL_GetTextureScaleMode(&texture, &now) == 0 && now == filter) return;
  // It would also hold for what is queued with this texture.
  SDL_RenderFlush(&renderer);
  SDL_SetTextureScaleMode(&texture, filter);
}

}  // namespace

// Whether each pixel of the copy falls on one of the window's. It then needs no filter, which
// halves the work.
bool SdlCanvas::meetsPixels(const Patch& patch) const {
  const Stroke& stroke = *patch.stroke;
  const engine::Rect box = stroke.toScreen(stroke.part);
  return zoom_ == 1 && isUpright(stroke.toScreen) && isWhole(stroke.toScreen.origin.x) &&
         isWhole(stroke.toScreen.origin.y) &&
         std::abs(box.width() - stroke.part.width() / patch.unit.x) < kSlack &&
         std::abs(box.height() - stroke.part.height() / patch.unit.y) < kSlack;
}

void SdlCanvas::paintStrokes() {
  const bool isFirst = !std::exchange(framePainted_, true);
  if (!isFirst && strokes_.empty()) return;
  const auto backdrop = prepareFromBackdrop();
  const bool hasBackdrop = backdrop != strokes_.end();
  if (hasBackdrop) {
    if (backdrop_.lock() != backdrop->picture) {
      backdrop_ = backdrop->picture;
      isNewScreen_ = true;
    }
    strokes_.erase(strokes_.begin(), backdrop);
    painted_.clear();
  }
  for (Stroke& stroke : strokes_) measure(stroke);
  if (!unshown_) unshown_.emplace(screen_, 0.f);

  const engine::Rect whole = engine::Rect::of(screen_);
  if (!isFirst) {
    // Over what the frame has painted already.
    paintAreas(std::span(&whole, 1), false);
    unshown_->addAll();
  } else if (const Damage changes = changesSinceShown(); changes.isWhole()) {
    wholeFrameDue_ = false;
    paintedInParts_ = false;
    // Without a GPU, clearing a large window costs half as much as filling it.
    if (!hasBackdrop || !fillsWindow()) {
      SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
      SDL_RenderClear(renderer_.get());
    }
    paintAreas(std::span(&whole, 1), false);
    unshown_->addAll();
  } else {
    paintedInParts_ = true;
    paintAreas(changes.areas(), !hasBackdrop);
    for (const engine::Rect& area : changes.areas()) unshown_->add(area);
  }
  painted_.insert(painted_.end(), std::make_move_iterator(strokes_.begin()),
                  std::make_move_iterator(strokes_.end()));
  strokes_.clear();
}

// Each area is cleared to black first if need be. Only a part of the window is clipped to.
void SdlCanvas::paintAreas(std::span<const engine::Rect> areas, bool clearFirst) {
  // What is on the screen stays in the textures, whether it is drawn again or not.
  textures_->beginFrame();
  const engine::Rect screen = engine::Rect::of(screen_);
  for (const Stroke& stroke : strokes_) {
    if (stroke.picture) {
      forEachTile(stroke, screen,
                  [&](const Tile& tile, const engine::Rect&) { textures_->keep(tile); });
    }
  }
  findHiders();
  for (std::size_t area = 0; area < areas.size(); ++area) {
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
      if (strokes_[i].box.intersects(areas[area]) && !isHidden(i, strokes_[i].box)) {
        addPatches(i, area, areas[area]);
      }
    }
  }
  // All before any is drawn: writing to a texture has to wait for what is drawn from it.
  tilesDrawn_.clear();
  for (const Patch& patch : patches_) {
    if (patch.tile) tilesDrawn_.push_back(patch.tile);
  }
  textures_->bring(tilesDrawn_);
  for (Patch& patch : patches_) {
    if (!patch.tile) continue;
    patch.cell = textures_->cellOf(*patch.tile);
    patch.way = wayOf(patch);
  }
  const bool isWholeScreen = areas.size() == 1 && areas.front() == engine::Rect::of(screen_);
  auto patch = patches_.begin();
  for (std::size_t area = 0; area < areas.size(); ++area) {
    clip(isWholeScreen ? nullptr : &areas[area]);
    if (clearFirst) paintCover({0, 0, 0, SDL_ALPHA_OPAQUE});
    for (; patch != patches_.end() && patch->area == area; ++patch) {
      patch->tile ? paintTile(*patch) : paintCover(patch->stroke->tint);
    }
  }
  clip(nullptr);
  patches_.clear();
}

DrawWay SdlCanvas::wayOf(const Patch& patch) const {
  // Without a GPU, blending reads each pixel under the tile as well.
  const bool covers = patch.tile->isSolid && patch.stroke->tint.alpha == SDL_ALPHA_OPAQUE;
  return {.blends = !covers, .filters = !(patch.stroke->isOpaque() && meetsPixels(patch))};
}

// Lets through each pixel whose middle lies in the area, and no other: each pixel of the window
// then belongs to one area at most, and is painted with every stroke that reaches it. The renderer
// would take a clip in the screen's units to pixels corner and sides each on its own, dropping
// what is left of a pixel: at a zoom that is not whole, that would lose the last column or row of
// an area. So the clip is set in pixels, from the top left of the screen's part of the window.
void SdlCanvas::clip(const engine::Rect* area) {
  if (!area) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  const auto pixel = [&](float units) { return static_cast<int>(std::ceil(units * zoom_ - 0.5f)); };
  const int left = pixel(area->left), top = pixel(screen_.height - area->top);
  const SDL_Rect pixels{left, top, pixel(area->right) - left,
                        pixel(screen_.height - area->bottom) - top};
  SDL_RenderSetScale(renderer_.get(), 1, 1);
  SDL_RenderSetClipRect(renderer_.get(), &pixels);
  SDL_RenderSetScale(renderer_.get(), zoom_, zoom_);
}

void SdlCanvas::paintTile(const Patch& patch) {
  const Stroke& stroke = *patch.stroke;
  const engine::Rect &part = patch.part, &place = patch.tile->place;
  SDL_Texture* texture = patch.cell.page;
  const auto onPage = [&](int cellEdge, float intoTile, float unit) {
    return (static_cast<float>(cellEdge + kTileRim) + intoTile / unit) / TextureStore::kPageSide;
  };
  const auto corner = [&](float x, float y) {
    const engine::Vec2 point = stroke.toScreen(engine::Vec2{x, y});
    return SDL_Vertex{{point.x, screen_.height - point.y},
                      premultiplied(stroke.tint),
                      {onPage(patch.cell.corner.x, x - place.left, patch.unit.x),
                       onPage(patch.cell.corner.y, place.top - y, patch.unit.y)}};
  };
  const std::array corners{corner(part.left, part.top), corner(part.right, part.top),
                           corner(part.right, part.bottom), corner(part.left, part.bottom)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

  setFilter(*renderer_, *texture, patch.way.filters ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(texture, patch.way.blends ? premultipliedBlend() : SDL_BLENDMODE_NONE);
  SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
}

void SdlCanvas::paintCover(engine::Color color) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
  SDL_RenderFillRect(renderer_.get(), nullptr);
}

}  // namespace host
