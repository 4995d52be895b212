// The game's screen, scaled into a window with its shape kept.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ports/canvas.h"
#include "host/desktop/back_buffer.h"
#include "host/desktop/canvas_geometry.h"
#include "host/desktop/damage.h"
#include "host/desktop/full_screen.h"
#include "host/desktop/heap_tidier.h"
#include "host/desktop/picture.h"
#include "host/desktop/texture_store.h"

namespace host {

enum class WindowMode { kWindowed, kFullscreen, kOffscreen };

// The ways in which the canvas saves work, each of which can be turned off to measure what it
// saves.
struct Savings {
  // Only what changed is drawn again, and shown, where the window keeps its pixels.
  bool partialRedraw = true;
  // What later strokes hide is not drawn.
  bool culling = true;
};

// How a tile is drawn.
struct DrawWay {
  bool blends = true;
  bool filters = true;
};

// Throws if there is no display, or nothing to draw with.
class SdlCanvas final : public engine::Canvas {
 public:
  // Without `giveBack`, the heap's free pages go back to the system on a thread of their own.
  SdlCanvas(engine::Size screen, WindowMode mode, HeapTidier::GiveBack giveBack = {});
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;
  ~SdlCanvas() override;

  engine::Size open(std::string_view title, const engine::GlAttributes& attributes) override;
  void draw(const engine::Texture& texture, const engine::Rect& part,
            const engine::Affine& toScreen, engine::Color tint) override;
  void cover(engine::Color color) override;
  void sceneReplaced() override { isNewScreen_ = true; }

  // The window's size in pixels, as it is now.
  SDL_Point pixels() const;
  // Between full screen and the window as it was.
  void switchFullScreen() {
    if (window_) fullScreen_.toggle(window_.get());
  }

  // A frame is `clear`, some drawing, and then `present` or `readPixels`. The window is cleared to
  // black unless a picture hides all of it. Where it keeps its pixels from one frame to the next,
  // only the parts that differ from the last frame are drawn, and shown.
  void clear();
  void present();
  Surface readPixels();
  // The next frame is drawn and shown whole.
  void forgetLastFrame() { wholeFrameDue_ = true; }
  void save(const Savings& savings) { savings_ = savings; }
  // Whether the frame painted last drew only the parts that changed.
  bool paintedInParts() const { return paintedInParts_; }

 private:
  // Something to draw: a part of a picture, or without one a colour over the whole screen.
  struct Stroke {
    std::shared_ptr<const Picture> picture;
    engine::Rect part;
    engine::Affine toScreen;
    engine::Color tint;
    // Known once it is painted: the copy of the picture drawn, and a box on the screen around
    // all that it changes.
    const Level* level = nullptr;
    engine::Rect box{};

    bool isOpaque() const {
      return tint.alpha == SDL_ALPHA_OPAQUE && picture && picture->isOpaque();
    }
    bool drawsAsDoes(const Stroke& other) const {
      return picture == other.picture && part == other.part && toScreen == other.toScreen &&
             tint == other.tint;
    }
  };

  // What one tile adds to a stroke within one area of the screen. A cover has no tile.
  struct Patch {
    const Stroke* stroke;
    std::size_t area;
    const Tile* tile = nullptr;
    engine::Rect part;
    engine::Vec2 unit{1, 1};
    TextureStore::Cell cell{};
    DrawWay way{};
  };

  // A box of the screen that a stroke paints over with opaque pixels only.
  struct Hider {
    std::size_t strokeIndex;
    engine::Rect box;
  };

  // Frames after the window's last change of size, and how long since it, before it has settled.
  static constexpr int kSettlingFrames = 4;
  static constexpr Uint64 kSettlingTime = 250;

  static int noteWindowEvent(void* canvas, SDL_Event* event);
  void noteSettling(bool isResized);
  void warmUp();
  bool coversAll(const Stroke& stroke) const;
  std::vector<Stroke>::iterator prepareFromBackdrop();
  bool fillsWindow() const;
  void prepareAll(std::span<const Stroke> strokes);
  void measure(Stroke& stroke) const;
  void findHiders();
  bool isHidden(std::size_t strokeIndex, const engine::Rect& box) const;
  engine::Rect shownPart(std::size_t strokeIndex, const engine::Rect& part) const;
  Damage changesSinceShown() const;
  static void forEachTile(const Stroke& stroke, const engine::Rect& within, const auto& visit);
  void addPatches(std::size_t strokeIndex, std::size_t area, const engine::Rect& within);
  bool meetsPixels(const Patch& patch) const;
  void paintStrokes();
  void paintAreas(std::span<const engine::Rect> areas, bool clearFirst);
  DrawWay wayOf(const Patch& patch) const;
  void paintTile(const Patch& patch);
  void paintCover(engine::Color color);
  void clip(const engine::Rect* area);
  SDL_Rect windowPixelsOf(const engine::Rect& area) const;
  SDL_Point screenPixels() const;

  engine::Size screen_;
  WindowMode mode_;
  Savings savings_;
  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  FullScreen fullScreen_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  ThreadPool pool_{3};
  std::optional<TextureStore> textures_;
  // Shows parts of the window, which then keeps its pixels. An offscreen window keeps them too.
  std::optional<BackBufferCopier> copier_;
  bool keepsPixels_ = false;
  // They wait for the end of the frame, as a later one may hide them.
  std::vector<Stroke> strokes_;
  std::vector<Patch> patches_;
  std::vector<Hider> hiders_;
  std::vector<const Tile*> tilesDrawn_;
  std::vector<const Picture*> unprepared_;
  // What the frame has painted so far, and what the last one painted.
  std::vector<Stroke> painted_;
  std::vector<Stroke> shown_;
  bool framePainted_ = false;
  bool paintedInParts_ = false;
  // Weak, so that no other picture can take its place in memory and pass for it.
  std::weak_ptr<const Picture> backdrop_;
  // Since the last frame, another scene has taken over or another picture has become the backdrop.
  bool isNewScreen_ = false;
  PageGiver pageGiver_;
  HeapTidier tidier_;
  std::atomic<bool> wholeFrameDue_ = true;
  // Painted since the window was last presented.
  std::optional<Damage> unshown_;
  // Pixels of the window to one of the screen, and the window's size, in this frame and in the
  // last one.
  float zoom_ = 1;
  SDL_Point windowPixels_{};
  float shownZoom_ = 0;
  SDL_Point shownPixels_{};
  SDL_Point presentedPixels_{};
  // The window's size in its own units, which may differ from its pixels.
  SDL_Point windowSize_{};
  bool isResizing_ = false;
  // A new window has yet to settle too: X may not have given it the size that SDL asked for.
  int settledFrames_ = 0;
  Uint64 settledSince_ = 0;
  bool isSettled_ = false;
};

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

}  // namespace host
