/*
 * Pairs an offscreen canvas with the assets for it, and saves a frame by clearing the canvas,
 * letting the director draw, and reading the pixels back.
 */
#include "host/desktop/snapshots.h"

#include <png.h>

#include <utility>

#include "engine/director.h"
#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"

namespace host {

// The assets' callback reads the canvas, so the canvas is declared first: it is built before them
// and destroyed after them.
Snapshots::Snapshots(engine::Size size, std::filesystem::path assetDir, engine::Log& log)
    : canvas_(std::make_unique<SdlCanvas>(size, WindowMode::kOffscreen)),
      assets_(std::make_unique<SdlAssets>(std::move(assetDir), log,
                                          [this] { return canvas_->pixels(); })),
      log_(log) {}

// Defined here because unique_ptr needs the complete canvas and asset types to delete them.
Snapshots::~Snapshots() = default;

engine::Canvas& Snapshots::canvas() { return *canvas_; }
engine::Assets& Snapshots::assets() { return *assets_; }

void Snapshots::save(engine::Director& director, const std::filesystem::path& png) {
  canvas_->clear();
  director.draw();
  const Surface frame = canvas_->readPixels();

  // SDL_image's writer cannot be told to favour speed over size.
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(frame->w),
                  .height = static_cast<png_uint_32>(frame->h),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The pitch steps over padding between rows.
  if (!png_image_write_to_file(&image, png.c_str(), 0, frame->pixels, frame->pitch, nullptr)) {
    log_.error("cannot write " + png.string() + ": " + image.message);
  }
}

}  // namespace host
