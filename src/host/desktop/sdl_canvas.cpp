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

void setFilter(SDL_Renderer& renderer, SDL_Texture& texture, SDL_ScaleMode filter) {
  if (SDL_ScaleMode now{}; SDL_GetTextureScaleMode(&texture, &now) == 0 && now == filter) return;
  // It would also hold for what is queued with this texture.
  SDL_RenderFlush(&renderer);
  SDL_SetTextureScaleMode(&texture, filter);
}

// Without a GPU, textures and each frame's lists come from the heap. Memory that is handed back to
// the system and asked for again costs a fault for each page, and far more than filling it does.
void keepFreedMemory() {
  constexpr int kLargestTexture = 16 << 20;
  // In one heap, what the decoding threads have freed serves the renderer too.
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kLargestTexture);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestTexture);
}

}  // namespace

SdlCanvas::SdlCanvas(engine::Size screen, WindowMode mode)
    : screen_(screen), mode_(mode), video_(startVideo(mode)) {
  if (mode != WindowMode::kOffscreen && !hasDisplay()) {
    throw std::runtime_error("no display: start the game from a graphical desktop, or set DISPLAY");
  }
  if (!video_.isRunning()) throw SdlError("cannot start the graphics");
  keepFreedMemory();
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
  textures_.emplace(*renderer_);
  warmUp();
  return screen_;
}

// Without a GPU the driver compiles code for each way of drawing when it first meets it, which
// would stall a frame of play.
void SdlCanvas::warmUp() {
  const auto sample = [&](Uint32 color, float scale) {
    const auto picture = std::make_shared<Picture>(
        4, 4, [=](int, std::span<Uint32> row) { std::ranges::fill(row, color); });
    draw(*picture, engine::Rect::of(picture->size()), {{scale, 0}, {0, scale}}, {});
  };
  constexpr Uint32 kBlack = 0xff000000, kShade = 0x80000000;
  sample(kShade, 2);
  sample(kBlack, 1);
  sample(kBlack, 2);
  cover({0, 0, 0, 1});
  paintStrokes();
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

bool SdlCanvas::hidesAll(const Stroke& stroke) const {
  const engine::Rect box = stroke.toScreen(stroke.part).grown(kSlack);
  return stroke.picture && isUpright(stroke.toScreen) && box.contains({0, 0}) &&
         box.contains({screen_.width, screen_.height}) && stroke.isOpaque();
}

void SdlCanvas::addPatches(const Stroke& stroke) {
  if (!stroke.picture) return patches_.push_back({&stroke});
  const float scale = std::sqrt(std::abs(stroke.toScreen.determinant())) * zoom_;
  const engine::Vec2 axes{std::hypot(stroke.toScreen.xAxis.x, stroke.toScreen.xAxis.y) * zoom_,
                          std::hypot(stroke.toScreen.yAxis.x, stroke.toScreen.yAxis.y) * zoom_};
  const Level& level = stroke.picture->levelFor(scale, axes);
  const engine::Rect inked = level.ink.overlap(stroke.part);
  for (const Tile& tile : level.tiles) {
    const engine::Rect part = inked.overlap(tile.place);
    if (part.width() <= 0 || part.height() <= 0) continue;
    if (!stroke.toScreen(part).intersects(engine::Rect::of(screen_))) continue;
    textures_->keep(tile);
    patches_.push_back({&stroke, &tile, part, level.unit});
  }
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
  const auto backdrop = std::find_if(strokes_.rbegin(), strokes_.rend(),
                                     [&](const Stroke& stroke) { return hidesAll(stroke); });
  if (backdrop != strokes_.rend()) strokes_.erase(strokes_.begin(), backdrop.base() - 1);
  // Without a GPU, clearing a large window costs half as much as filling it.
  if (std::exchange(clearDue_, false) && (backdrop == strokes_.rend() || !fillsWindow())) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }

  textures_->beginFrame();
  for (const Stroke& stroke : strokes_) addPatches(stroke);
  // All before any is drawn: writing to a texture has to wait for what is drawn from it.
  for (Patch& patch : patches_) {
    if (patch.tile) patch.cell = textures_->cellOf(*patch.tile);
  }
  for (const Patch& patch : patches_) {
    patch.tile ? paintTile(patch) : paintCover(patch.stroke->tint);
  }
  patches_.clear();
  strokes_.clear();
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

  const bool opaque = stroke.isOpaque();
  setFilter(*renderer_, *texture,
            opaque && meetsPixels(patch) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : premultipliedBlend());
  SDL_RenderGeometry(renderer_.get(), texture, corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
}

void SdlCanvas::paintCover(engine::Color color) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
  SDL_RenderFillRect(renderer_.get(), nullptr);
}

void SdlCanvas::clear() {
  strokes_.clear();
  clearDue_ = true;
  SDL_RenderGetScale(renderer_.get(), &zoom_, nullptr);
}

// Whether the screen covers every pixel of the window, with no bars beside it.
bool SdlCanvas::fillsWindow() const {
  const SDL_Point window = pixels();
  return window.x == static_cast<int>(screen_.width) &&
         window.y == static_cast<int>(screen_.height);
}

void SdlCanvas::present() {
  paintStrokes();
  SDL_RenderPresent(renderer_.get());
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
