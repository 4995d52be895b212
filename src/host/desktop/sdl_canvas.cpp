#include "host/desktop/sdl_canvas.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace host {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
// In pixels. No filter could show a smaller shift.
constexpr float kSlack = 1.f / 512;
// A frame that showed no more of the screen than this cost little.
constexpr float kLightShare = 0.25f;

Subsystem startVideo(WindowMode mode) {
  if (mode == WindowMode::kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  return Subsystem(SDL_INIT_VIDEO);
}

// With no display to be found, SDL falls back on a driver that shows nothing.
bool hasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && driver != kOffscreenDriver;
}

void ask(const engine::GlAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

Uint32 windowFlags(WindowMode mode) {
  constexpr Uint32 kOnDisplay = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  switch (mode) {
    case WindowMode::kWindowed: return kOnDisplay;
    case WindowMode::kFullscreen: return kOnDisplay | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case WindowMode::kOffscreen: break;
  }
  return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(engine::Color color) {
  const auto scaled = [&](int channel) { return static_cast<Uint8>(channel * color.alpha / 255); };
  return {scaled(color.red), scaled(color.green), scaled(color.blue), color.alpha};
}

bool isUpright(const engine::Affine& map) { return map.xAxis.y == 0 && map.yAxis.x == 0; }
bool isWhole(float pixels) { return std::abs(pixels - std::round(pixels)) < kSlack; }
bool isSame(SDL_Point a, SDL_Point b) { return a.x == b.x && a.y == b.y; }

void setFilter(SDL_Renderer& renderer, SDL_Texture& texture, SDL_ScaleMode filter) {
  if (SDL_ScaleMode now{}; SDL_GetTextureScaleMode(&texture, &now) == 0 && now == filter) return;
  // It would also hold for what is queued with this texture.
  SDL_RenderFlush(&renderer);
  SDL_SetTextureScaleMode(&texture, filter);
}

// Without a GPU, textures and each frame's lists come from the heap. Memory that is handed back to
// the system and asked for again costs a fault for each page, and far more than filling it does:
// it is kept until a screen has settled (`HeapTidier`).
void keepFreedMemory() {
  constexpr int kLargestTexture = 16 << 20;
  // In one heap, what the decoding threads have freed serves the renderer too.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestTexture);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestTexture);
}

}  // namespace

SdlCanvas::SdlCanvas(engine::Size screen, WindowMode mode, HeapTidier::GiveBack giveBack)
    : screen_(screen),
      mode_(mode),
      video_(startVideo(mode)),
      tidier_(giveBack ? std::move(giveBack) : [this] { pageGiver_.start(); }) {
  if (mode != WindowMode::kOffscreen && !hasDisplay()) {
    throw std::runtime_error("no display: start the game from a graphical desktop, or set DISPLAY");
  }
  if (!video_.isRunning()) throw SdlError("cannot start the graphics");
  keepFreedMemory();
}

SdlCanvas::~SdlCanvas() {
  if (renderer_) SDL_DelEventWatch(&SdlCanvas::noteWindowEvent, this);
}

engine::Size SdlCanvas::open(std::string_view title, const engine::GlAttributes& attributes) {
  if (renderer_) return screen_;
  const int width = static_cast<int>(screen_.width), height = static_cast<int>(screen_.height);
  ask(attributes);
  window_.reset(SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, width, height, windowFlags(mode_)));
  const Uint32 vsync = mode_ == WindowMode::kOffscreen ? 0 : SDL_RENDERER_PRESENTVSYNC;
  if (window_) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | vsync));
  }
  if (!renderer_) throw SdlError("cannot draw with OpenGL: install libgl1-mesa-dri");
  SDL_RenderSetLogicalSize(renderer_.get(), width, height);
  // An offscreen window is a pixel buffer, which a present leaves as it is.
  if (mode_ != WindowMode::kOffscreen) copier_ = BackBufferCopier::find();
  keepsPixels_ = copier_ || mode_ == WindowMode::kOffscreen;
  SDL_AddEventWatch(&SdlCanvas::noteWindowEvent, this);
  SDL_RenderGetScale(renderer_.get(), &zoom_, nullptr);
  windowPixels_ = pixels();
  SDL_GetWindowSize(window_.get(), &windowSize_.x, &windowSize_.y);
  textures_.emplace(*renderer_, crew_, screenPixels());
  warmUp();
  return screen_;
}

// What other windows covered has lost its pixels, and a resized window loses them for a while.
int SdlCanvas::noteWindowEvent(void* canvas, SDL_Event* event) {
  auto& self = *static_cast<SdlCanvas*>(canvas);
  if (event->type != SDL_WINDOWEVENT ||
      event->window.windowID != SDL_GetWindowID(self.window_.get())) {
    return 0;
  }
  switch (event->window.event) {
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: self.isResizing_ = true; [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: self.forgetLastFrame(); break;
    default: break;
  }
  return 0;
}

// Without a GPU the driver compiles code for each way of drawing when it first meets it, which
// would stall a frame of play. Each way is drawn once, in a corner only: what costs is the code,
// and filling the window would cost more than it.
void SdlCanvas::warmUp() {
  const auto sample = [&](Uint32 color, float scale) {
    const auto picture = std::make_shared<Picture>(
        4, 4, [=](int, std::span<Uint32> row) { std::ranges::fill(row, color); });
    picture->prepare();
    draw(*picture, engine::Rect::of(picture->size()), {{scale, 0}, {0, scale}}, {});
  };
  constexpr Uint32 kBlack = 0xff000000, kShade = 0x80000000;
  clear();
  sample(kShade, 2);
  sample(kBlack, 1);
  sample(kBlack, 2);
  cover({0, 0, 0, 1});
  for (Stroke& stroke : strokes_) measure(stroke);
  constexpr engine::Rect kCorner{0, 0, 8, 8};
  paintAreas(std::span(&kCorner, 1), true);
  strokes_.clear();
  // The driver compiles its code only as the drawing is carried out, which a read of the window
  // waits for, wherever it reads. Without it, the first frame to write to the texture that the
  // samples used would wait instead. The middle pixel is never in a bar, where nothing is read.
  const SDL_Point size = pixels();
  const SDL_Rect middle{size.x / 2, size.y / 2, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer_.get(), &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void SdlCanvas::draw(const engine::Texture& texture, const engine::Rect& part,
                     const engine::Affine& toScreen, engine::Color tint) {
  if (toScreen.determinant() == 0 || !toScreen(part).intersects(engine::Rect::of(screen_))) return;
  strokes_.push_back(
      {static_cast<const Picture&>(texture).shared_from_this(), part, toScreen, tint});
}

void SdlCanvas::cover(engine::Color color) { strokes_.push_back({.tint = color}); }

SDL_Point SdlCanvas::pixels() const {
  SDL_Point size{static_cast<int>(screen_.width), static_cast<int>(screen_.height)};
  if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

// The window's pixels that the screen covers, beside any bars, or as many as the pictures have.
SDL_Point SdlCanvas::screenPixels() const {
  const float drawn = std::min(zoom_, static_cast<float>(kLargeDensity));
  return {static_cast<int>(std::ceil(screen_.width * drawn)),
          static_cast<int>(std::ceil(screen_.height * drawn))};
}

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

// Side by side, as a new scene's first frame may need several. Those that the darkroom is at are
// left to it: a thread that waited for one could have done another in the meantime.
void SdlCanvas::prepareAll(std::span<const Stroke> strokes) {
  unprepared_.clear();
  for (const Stroke& stroke : strokes) {
    if (stroke.picture && !stroke.picture->isStarted()) unprepared_.push_back(stroke.picture.get());
  }
  std::ranges::sort(unprepared_);
  unprepared_.erase(std::unique(unprepared_.begin(), unprepared_.end()), unprepared_.end());
  // The first pages are made here even when the darkroom has started every picture: the frame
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
  crew_.start(unprepared_.size(), prepare);
  // Meanwhile, before it joins in, this thread makes the textures that a screen's tiles need, as
  // only it may: the game's first frame then waits for the longer of the two alone.
  textures_->makeFirstPages();
  crew_.finish();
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

// Calls `visit` with each tile of the stroke that shows within a box of the screen, and its part.
// Upright, a tile is drawn without its clear borders. Turned, it is drawn whole: the edge of one
// tile that ended within the edge of the next would meet it along a line of its own, and open a
// crack between them.
void SdlCanvas::forEachTile(const Stroke& stroke, const engine::Rect& within, const auto& visit) {
  const Level& level = *stroke.level;
  const engine::Rect inked = level.ink.overlap(stroke.part);
  const bool isCropped = isUpright(stroke.toScreen);
  for (const Tile& tile : level.tiles) {
    const engine::Rect part = inked.overlap(isCropped ? tile.ink : tile.place);
    if (part.width() <= 0 || part.height() <= 0) continue;
    if (stroke.toScreen(part).intersects(within)) visit(tile, part);
  }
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
    if (patch.tile) patch.cell = textures_->cellOf(*patch.tile);
  }
  orderInBatches();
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

// Each area's patches, in the order that sends the most of them together. A cover is drawn on its
// own, over all that came before it.
void SdlCanvas::orderInBatches() {
  ordered_.clear();
  for (auto first = patches_.begin(); first != patches_.end();) {
    const auto last = std::find_if(first, patches_.end(),
                                   [&](const Patch& patch) { return patch.area != first->area; });
    draws_.clear();
    for (auto patch = first; patch != last; ++patch) {
      if (patch->tile) patch->way = wayOf(*patch);
      draws_.push_back(patch->tile ? Draw{patch->way, patch->stroke->toScreen(patch->part)}
                                   : Draw{std::nullopt, {}});
    }
    if (!savings_.batching) {
      ordered_.insert(ordered_.end(), first, last);
    } else {
      for (const std::size_t i : batches_.order(draws_)) ordered_.push_back(first[i]);
    }
    first = last;
  }
  patches_.swap(ordered_);
}

DrawWay SdlCanvas::wayOf(const Patch& patch) const {
  // Without a GPU, blending reads each pixel under the tile as well.
  const bool covers = patch.tile->isSolid && patch.stroke->tint.alpha == SDL_ALPHA_OPAQUE;
  return {.texture = patch.cell.page,
          .blends = !covers,
          .filters = !(patch.stroke->isOpaque() && meetsPixels(patch))};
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

void SdlCanvas::clear() {
  if (std::exchange(framePainted_, false)) {
    shown_ = std::exchange(painted_, {});
    shownZoom_ = zoom_;
    shownPixels_ = windowPixels_;
  }
  strokes_.clear();
  painted_.clear();
  const float lastZoom = zoom_;
  SDL_RenderGetScale(renderer_.get(), &zoom_, nullptr);
  if (zoom_ != lastZoom) textures_->aimFor(screenPixels());
  const SDL_Point lastPixels = std::exchange(windowPixels_, pixels()), lastSize = windowSize_;
  SDL_GetWindowSize(window_.get(), &windowSize_.x, &windowSize_.y);
  noteSettling(!isSame(windowPixels_, lastPixels) || !isSame(windowSize_, lastSize));
}

// Without a GPU, X's GL may give a resized window new buffers at any of the next few frames, and
// each new one starts out black: what it kept of the frame before is lost. Until the window has
// kept its size for a while, every frame is drawn and shown whole.
void SdlCanvas::noteSettling(bool isResized) {
  // Elsewhere each frame is shown whole anyway, or the window's pixels are its own.
  if (!copier_) return;
  const Uint64 now = SDL_GetTicks64();
  if (std::exchange(isResizing_, false) || isResized) {
    settledFrames_ = 0;
    settledSince_ = now;
  } else if (!isSettled()) {
    ++settledFrames_;
  }
  if (!isSettled()) wholeFrameDue_ = true;
}

bool SdlCanvas::isSettled() const {
  return settledFrames_ >= kSettlingFrames && SDL_GetTicks64() - settledSince_ >= kSettlingTime;
}

// Whether the screen covers every pixel of the window, with no bars beside it.
bool SdlCanvas::fillsWindow() const {
  // The renderer draws the screen over whole pixels, and leaves a part of one as a bar.
  return std::floor(screen_.width * zoom_ + kSlack) >= static_cast<float>(windowPixels_.x) &&
         std::floor(screen_.height * zoom_ + kSlack) >= static_cast<float>(windowPixels_.y);
}

// Around what SDL fills of an area clipped to, from the window's bottom left.
SDL_Rect SdlCanvas::windowPixelsOf(const engine::Rect& area) const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  const float density = windowWidth > 0 ? static_cast<float>(windowPixels_.x) / windowWidth : 1;
  const auto toPixels = [&](float x, float y) {
    int windowX = 0, windowY = 0;
    SDL_RenderLogicalToWindow(renderer_.get(), x, screen_.height - y, &windowX, &windowY);
    return engine::Vec2{
        static_cast<float>(windowX) * density,
        static_cast<float>(windowPixels_.y) - static_cast<float>(windowY) * density};
  };
  const engine::Vec2 low = toPixels(area.left, area.bottom), high = toPixels(area.right, area.top);
  SDL_Rect pixels{static_cast<int>(std::floor(low.x)) - 1, static_cast<int>(std::floor(low.y)) - 1,
                  0, 0};
  pixels.w = static_cast<int>(std::ceil(high.x)) + 1 - pixels.x;
  pixels.h = static_cast<int>(std::ceil(high.y)) + 1 - pixels.y;
  const SDL_Rect window{0, 0, windowPixels_.x, windowPixels_.y};
  SDL_IntersectRect(&pixels, &window, &pixels);
  return pixels;
}

void SdlCanvas::present() {
  paintStrokes();
  // X's GL learns of a new size of the window only from a swap, and it then keeps its pixels only
  // where the driver promises it.
  const bool isResized = !isSame(windowPixels_, presentedPixels_);
  presentedPixels_ = windowPixels_;
  if (!copier_ || isResized || !isSettled()) {
    SDL_RenderPresent(renderer_.get());
    if (copier_) forgetLastFrame();
  } else {
    SDL_RenderFlush(renderer_.get());
    if (unshown_ && unshown_->isWhole()) {
      copier_->show({0, 0, windowPixels_.x, windowPixels_.y});
    } else if (unshown_) {
      for (const engine::Rect& area : unshown_->areas()) copier_->show(windowPixelsOf(area));
    }
  }
  // A window that does not keep its pixels draws every frame whole, and none costs less.
  tidier_.frameShown(std::exchange(isNewScreen_, false),
                     !keepsPixels_ || !unshown_ || unshown_->share() <= kLightShare);
  unshown_.reset();
}

Surface SdlCanvas::readPixels() {
  paintStrokes();
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  Surface frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
  if (!frame || SDL_RenderReadPixels(renderer_.get(), nullptr, frame->format->format, frame->pixels,
                                     frame->pitch) != 0) {
    throw SdlError("cannot read the frame back");
  }
  return frame;
}

}  // namespace host
