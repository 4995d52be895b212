// Holds one scene of the game in a real window, stepped in real time and untouched, so that a test
// can resize the window and look at it. Prints "shown WxH" with the window's pixels after each
// frame. With --play, a line on the standard input has the scene's player play it for so many
// frames, each of which is also drawn a second time whole: "differs N in parts" (or "whole") tells
// how many pixels of the frame as it was first drawn were not as they are drawn whole.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <iostream>
#include <thread>

#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"
#include "host/stream_log.h"
#include "support/driver.h"
#include "support/scene_names.h"

namespace {

using namespace sparkle;
using namespace sparkle::test;

long differingPixels(const host::Surface& a, const host::Surface& b) {
  if (a->w != b->w || a->h != b->h) return static_cast<long>(a->w) * a->h;
  long differing = 0;
  const int rowBytes = a->w * a->format->BytesPerPixel;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + static_cast<long>(y) * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + static_cast<long>(y) * b->pitch;
    if (std::memcmp(rowA, rowB, rowBytes) == 0) continue;
    for (int x = 0; x < rowBytes; x += a->format->BytesPerPixel) {
      differing += std::memcmp(rowA + x, rowB + x, a->format->BytesPerPixel) != 0;
    }
  }
  return differing;
}

std::atomic<bool> isToPlay = false;

}  // namespace

int main(int argc, char** argv) try {
  std::string name;
  int stage = 0;
  int frames = 0;
  CLI::App command("Holds a scene of Sparkle House in a window.");
  command.add_option("SCENE", name)
      ->required()
      ->check(CLI::IsMember(std::vector<std::string>(kSceneNames.begin(), kSceneNames.end())));
  command.add_option("STAGE", stage, "Played to this stage first");
  command.add_option("--play", frames, "Frames to play once a line is read, and compare")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);

  host::SdlCanvas canvas(kDesignSize, host::WindowMode::kWindowed);
  host::StreamLog log(std::cerr, false);
  host::SdlAssets assets(assetDirectory(), log, [&] { return canvas.pixels(); });
  Rig rig({.canvas = &canvas, .assets = &assets});
  const auto scene =
      static_cast<SceneId>(std::ranges::find(kSceneNames, name) - kSceneNames.begin());
  if (scene != SceneId::kMainScreen) rig.open(scene);
  if (stage != 0) playOnTo(rig, stage);

  const auto frame = [&] {
    SDL_PumpEvents();
    canvas.clear();
    rig.director.draw();
  };
  const auto show = [&] {
    canvas.present();
    const SDL_Point pixels = canvas.pixels();
    std::cout << "shown " << pixels.x << 'x' << pixels.y << std::endl;
  };
  if (frames > 0) {
    std::thread([] {
      if (std::string line; std::getline(std::cin, line)) isToPlay = true;
    }).detach();
  }
  // A scene that is to be played waits, so that its play is the same each time.
  while (!isToPlay) {
    if (SDL_HasEvent(SDL_QUIT)) return 0;
    if (frames == 0) rig.step();
    frame();
    show();
    std::this_thread::sleep_for(kStep);
  }

  Driver driver(rig);
  rig.afterEachStep = [&, watch = rig.afterEachStep] {
    watch();
    if (frames == 0) return;
    --frames;
    frame();
    const host::Surface drawn = canvas.readPixels();
    const bool inParts = canvas.paintedInParts();
    canvas.present();
    canvas.forgetLastFrame();
    frame();
    const host::Surface whole = canvas.readPixels();
    std::cout << "differs " << differingPixels(drawn, whole) << (inParts ? " in parts" : " whole")
              << " in " << driver.whereabouts() << '\n';
    show();
  };
  if (!driver.playUntil([&] { return frames == 0; })) throw std::runtime_error(driver.trouble());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "scene-window: " << error.what() << '\n';
  return 2;
}
