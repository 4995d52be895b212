#include "host/desktop/desktop.h"

#include <thread>
#include <utility>

#include "host/desktop/input.h"
#include "host/desktop/places.h"

namespace host {

Desktop::Desktop(const Options& options, const std::filesystem::path& assetDirectory,
                 engine::Log& log)
    : canvas_(options.size, options.fullscreen ? WindowMode::kFullscreen : WindowMode::kWindowed),
      assets_(assetDirectory, log, [this] { return canvas_.pixels(); }),
      audio_(assetDirectory, log),
      settings_(settingsFile(), log),
      java_(log),
      director_({canvas_, assets_, audio_, settings_, java_, random_, log}),
      log_(log) {
  // A click that brings the window to the front also counts, and nothing is ever typed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
}

void Desktop::run(engine::Application& application) {
  if (!director_.launch(application)) return;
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
  const Clock::time_point now = Clock::now();
  if (director_.advance(now - std::exchange(lastAdvance_, now)) == 0) return;
  canvas_.clear();
  director_.draw();
  canvas_.present();
  if (!std::exchange(hasShownFrame_, true)) log_.debug(kFirstFrameShown);
}

void Desktop::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) director_.end();
  if (event.type == SDL_WINDOWEVENT) {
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

void Desktop::enterBackground() {
  if (!director_.isAnimating()) return;
  director_.enterBackground();
  audio_.suspend();
}

void Desktop::enterForeground() {
  if (director_.isAnimating()) return;
  audio_.wake();
  director_.enterForeground();
  lastAdvance_ = Clock::now();
}

}  // namespace host
