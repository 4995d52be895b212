// The game's screen, scaled into a window with its shape kept.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ports/canvas.h"
#include "host/desktop/picture.h"
#include "host/desktop/texture_store.h"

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

  // The window's size in pixels, as it is now.
  SDL_Point pixels() const;

  // A frame is `clear`, some drawing, and then `present` or `readPixels`. The window is cleared to
  // black unless a picture hides all of it.
  void clear();
  void present();
  Surface readPixels();

 private:
  // Something to draw: a part of a picture, or without one a colour over the whole screen.
  struct Stroke {
    std::shared_ptr<const Picture> picture;
    engine::Rect part;
    engine::Affine toScreen;
    engine::Color tint;

    bool isOpaque() const { return tint.alpha == SDL_ALPHA_OPAQUE && picture->isOpaque(); }
  };

  // What one tile adds to a stroke. A cover has no tile.
  struct Patch {
    const Stroke* stroke;
    const Tile* tile = nullptr;
    engine::Rect part;
    engine::Vec2 unit{1, 1};
    TextureStore::Cell cell{};
  };

  void warmUp();
  bool hidesAll(const Stroke& stroke) const;
  bool fillsWindow() const;
  void addPatches(const Stroke& stroke);
  bool meetsPixels(const Patch& patch) const;
  void paintStrokes();
  void paintTile(const Patch& patch);
  void paintCover(engine::Color color);

  engine::Size screen_;
  WindowMode mode_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::optional<TextureStore> textures_;
  // They wait for the end of the frame, as a later one may hide them.
  std::vector<Stroke> strokes_;
  std::vector<Patch> patches_;
  // Until the first strokes of a frame are painted.
  bool clearDue_ = false;
  // Pixels of the window to one of the screen.
  float zoom_ = 1;
};

}  // namespace host
