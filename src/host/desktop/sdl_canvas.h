// The game's screen, scaled into a window with its shape kept.
#pragma once

#include "engine/ports/canvas.h"
#include "host/desktop/sdl.h"

namespace host {

enum class WindowMode { kWindowed, kFullscreen, kOffscreen };

// Throws if there is no display, or nothing to draw with.
class SdlCanvas final : public engine::Canvas {
 public:
  SdlCanvas(engine::Size screen, WindowMode mode);

  engine::Size open(std::string_view title, const engine::GlAttributes& attributes) override;
  void draw(const engine::Texture& texture, const engine::Rect& part,
            const engine::Affine& toScreen, engine::Color tint) override;
  void cover(engine::Color color) override;

  // A frame is `clear`, some drawing, and then `present` or `readPixels`.
  void clear();
  void present();
  Surface readPixels();

  SDL_Renderer& renderer() { return *renderer_; }

 private:
  engine::Size screen_;
  WindowMode mode_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  // Pixels of the window to one of the screen.
  float zoom_ = 1;
};

}  // namespace host
