// The desktop as the game's device: its ports, and the frame loop that drives the director.
#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

#include "engine/director.h"
#include "host/desktop/adless_java.h"
#include "host/desktop/file_settings.h"
#include "host/desktop/options.h"
#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_audio.h"
#include "host/desktop/sdl_canvas.h"
#include "host/desktop/system_random.h"

namespace host {

// Written to a verbose log once the first frame is on the screen.
inline constexpr std::string_view kFirstFrameShown = "The first frame is shown.";

// Throws, with a message for the user, if the game cannot be shown.
class Desktop {
 public:
  Desktop(const Options& options, const std::filesystem::path& assetDirectory, engine::Log& log);

  // Returns when the game ends or its window is closed.
  void run(engine::Application& application);

 private:
  using Clock = std::chrono::steady_clock;

  void runFrame();
  void handle(const SDL_Event& event);
  void showIcon(SDL_Window* window);
  void enterBackground();
  void enterForeground();

  SdlCanvas canvas_;
  SdlAssets assets_;
  SdlAudio audio_;
  FileSettings settings_;
  AdlessJava java_;
  SystemRandom random_;
  engine::Director director_;
  engine::Log& log_;
  Clock::time_point lastAdvance_;
  bool hasShownFrame_ = false;
  // Until the window shows it.
  std::filesystem::path icon_;
};

}  // namespace host
