#include "host/desktop/sdl_canvas.h"

#include <array>
#include <cmath>

#include "host/desktop/sdl_texture.h"

namespace host {
namespace {

constexpr std::string_view kOffscreenDriver = "offscreen";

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

}  // namespace

SdlCanvas::SdlCanvas(engine::Size screen, WindowMode mode)
    : screen_(screen), mode_(mode), video_(startVideo(mode)) {
  if (mode != WindowMode::kOffscreen && !hasDisplay()) {
    throw std::runtime_error("no display: start the game from a graphical desktop, or set DISPLAY");
  }
  if (!video_.isRunning()) throw SdlError("cannot start the graphics");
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
  return screen_;
}

void SdlCanvas::draw(const engine::Texture& texture, const engine::Rect& part,
                     const engine::Affine& toScreen, engine::Color tint) {
  const float area = std::abs(toScreen.determinant());
  if (area == 0 || !toScreen(part).intersects(engine::Rect::of(screen_))) return;

  const auto& picture = static_cast<const SdlTexture&>(texture);
  const SdlTexture::Level& level = picture.levelFor(std::sqrt(area) * zoom_);
  const auto corner = [&](float x, float y) {
    const engine::Vec2 point = toScreen(engine::Vec2{x, y});
    return SDL_Vertex{{point.x, screen_.height - point.y},
                      premultiplied(tint),
                      {x / level.span.width, (picture.size().height - y) / level.span.height}};
  };
  const std::array corners{corner(part.left, part.top), corner(part.right, part.top),
                           corner(part.right, part.bottom), corner(part.left, part.bottom)};
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};

  const bool hidesAll = picture.isOpaque() && tint.alpha == SDL_ALPHA_OPAQUE;
  SDL_SetTextureBlendMode(level.texture.get(),
                          hidesAll ? SDL_BLENDMODE_NONE : premultipliedBlend());
  SDL_RenderGeometry(renderer_.get(), level.texture.get(), corners.data(), corners.size(),
                     kTriangles.data(), kTriangles.size());
}

void SdlCanvas::cover(engine::Color color) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
  SDL_RenderFillRect(renderer_.get(), nullptr);
}

void SdlCanvas::clear() {
  SDL_RenderGetScale(renderer_.get(), &zoom_, nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void SdlCanvas::present() { SDL_RenderPresent(renderer_.get()); }

Surface SdlCanvas::readPixels() {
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
