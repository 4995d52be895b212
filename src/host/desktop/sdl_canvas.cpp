// The window, and each frame from its clearing to its showing.
#include "host/desktop/sdl_canvas.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";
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
    // Shown once it is known who fills the display.
    case WindowMode::kFullscreen:
      return kOnDisplay | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_HIDDEN;
    case WindowMode::kOffscreen: break;
  }
  return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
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
  if (window_ && mode_ == WindowMode::kFullscreen) fullScreen_.show(window_.get());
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
  textures_.emplace(*renderer_, pool_, screenPixels());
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
    isSettled_ = false;
  } else if (!isSettled_ && ++settledFrames_ >= kSettlingFrames &&
             now - settledSince_ >= kSettlingTime) {
    // Only once X has the window at the size that SDL gives it: X may never give it.
    isSettled_ = copier_->hasSize(windowPixels_);
    if (!isSettled_) {
      settledFrames_ = 0;
      settledSince_ = now;
    }
  }
  if (!isSettled_) wholeFrameDue_ = true;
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
  if (!copier_ || isResized || !isSettled_) {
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
  // A window that does not keep its pixels, or has not settled, draws every frame whole, and none
  // costs less.
  const bool drawsWhole = !keepsPixels_ || (copier_ && !isSettled_);
  tidier_.frameShown(std::exchange(isNewScreen_, false),
                     drawsWhole || !unshown_ || unshown_->share() <= kLightShare);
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
