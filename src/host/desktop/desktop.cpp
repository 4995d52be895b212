/*
 * Runs the game's frame loop over SDL. While the director animates, each pass sleeps until the
 * next step is due, handles the waiting events, passes on the elapsed time and draws unless
 * advance returns 0. Otherwise the loop blocks until an event comes, so a game in the background
 * uses no frames. Window events switch the director and the audio between the two states.
 */
#include "host/desktop/desktop.h"

#include <png.h>

#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

#include "host/desktop/input.h"
#include "host/desktop/places.h"

namespace host {
namespace {

// Drawn for the desktop's menu too.
constexpr std::string_view kIcon = "Icon_128.png";

// The surface uses the memory of `pixels` without copying it, so the caller must keep that vector
// alive and unchanged for as long as the surface. The result is null if the file cannot be read.
Surface surfaceFromPng(const std::filesystem::path& file, std::vector<std::uint8_t>& pixels) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, file.c_str())) return nullptr;
  image.format = PNG_FORMAT_RGBA;
  pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return nullptr;
  const int width = static_cast<int>(image.width), height = static_cast<int>(image.height);
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, 4 * width,
                                                    SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

// Members are built in the order the header declares them, so the canvas, the other ports and the
// random source must stay declared ahead of the director that is given them.
Desktop::Desktop(const Options& options, const std::filesystem::path& assetDirectory,
                 engine::Log& log)
    : canvas_(options.size, options.fullscreen ? WindowMode::kFullscreen : WindowMode::kWindowed),
      assets_(assetDirectory, log, [this] { return canvas_.pixels(); }),
      audio_(assetDirectory, log),
      settings_(settingsFile(), log),
      java_(log),
      director_({canvas_, assets_, audio_, settings_, java_, random_, log}),
      log_(log),
      icon_(assetDirectory / kIcon) {
  // A click that brings the window to the front also counts, and nothing is ever typed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void Desktop::run(engine::Application& application) {
  if (!director_.launch(application)) return;
  // Set one step back, so that the first runFrame has nothing to sleep for. Rounding up to a whole
  // clock tick keeps the elapsed time from falling just short of that step.
  lastAdvance_ = Clock::now() - std::chrono::ceil<Clock::duration>(director_.untilNextStep());
  while (!director_.hasEnded()) {
    if (director_.isAnimating()) {
      runFrame();
    } else if (SDL_Event event; SDL_WaitEvent(&event)) {
      handle(event);
    }
    settings_.flush();
  }
}

void Desktop::runFrame() {
  std::this_thread::sleep_until(lastAdvance_ + director_.untilNextStep());
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
  // Read after the events, because enterForeground may have moved lastAdvance_ while they were
  // handled, and an earlier reading could then give a negative time.
  const Clock::time_point now = Clock::now();
  // The exchange moves lastAdvance_ on even when nothing is drawn, so no stretch of time is passed
  // on twice.
  if (director_.advance(now - std::exchange(lastAdvance_, now)) == 0) return;
  canvas_.clear();
  director_.draw();
  canvas_.present();
  if (!std::exchange(hasShownFrame_, true)) log_.debug(kFirstFrameShown);
}

void Desktop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) director_.end();
  // Key repeats are left out, so holding F11 switches once.
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
    canvas_.switchFullScreen();
  }
  if (event.type == SDL_WINDOWEVENT) {
    if (!icon_.empty()) showIcon(SDL_GetWindowFromID(event.window.windowID));
    switch (event.window.event) {
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); break;
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED: enterForeground(); break;
      default: break;
    }
  }
  deliverInput(event, director_);
}

// The window's first event comes as soon as it is made.
void Desktop::showIcon(SDL_Window* window) {
  // With no window, icon_ stays set and the next window event tries again. Past this point it is
  // cleared even on failure, so a broken file is reported once.
  if (!window) return;
  std::vector<std::uint8_t> pixels;
  if (const Surface icon = surfaceFromPng(icon_, pixels)) {
    SDL_SetWindowIcon(window, icon.get());
  } else {
    log_.error("missing or broken asset: " + std::string(kIcon));
  }
  icon_.clear();
}

void Desktop::enterBackground() {
  // Hiding and minimizing may both be reported for one change, and the second must not suspend
  // again.
  if (!director_.isAnimating()) return;
  director_.enterBackground();
  audio_.suspend();
}

void Desktop::enterForeground() {
  if (director_.isAnimating()) return;
  audio_.wake();
  director_.enterForeground();
  // Without this, the time spent in the background would count as elapsed in the next frame.
  lastAdvance_ = Clock::now();
}

}  // namespace host
