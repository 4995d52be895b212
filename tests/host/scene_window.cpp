// Holds one scene of the game in a real window, stepped in real time and untouched, so that a test
// can resize the window and look at it. Prints "shown WxH" with the window's pixels after each
// frame. With --compare, each frame is also drawn a second time whole, and "differs N" tells how
// many pixels of the frame as it was drawn, in parts or whole, were not as they are drawn whole.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <iostream>
#include <thread>

#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"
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

}  // namespace

int main(int argc, char** argv) try {
  std::string name;
  int stage = 0;
  bool compare = false;
  CLI::App command("Holds a scene of Sparkle House in a window.");
  command.add_option("SCENE", name)->required()->check(
      CLI::IsMember(std::vector<std::string>(kSceneNames.begin(), kSceneNames.end())));
  command.add_option("STAGE", stage, "Played to this stage first");
  command.add_flag("--compare", compare, "Compare each frame with the same frame drawn whole");
  CLI11_PARSE(command, argc, argv);

  host::SdlCanvas canvas(kDesignSize, host::WindowMode::kWindowed);
  host::SdlAssets assets(assetDirectory(), [&] { return canvas.pixels(); });
  Rig rig({.canvas = &canvas, .assets = &assets});
  const auto scene = static_cast<SceneId>(std::ranges::find(kSceneNames, name) - kSceneNames.begin());
  if (scene != SceneId::kMainScreen) rig.open(scene);
  if (stage != 0) playOnTo(rig, stage);

  const auto frame = [&] {
    canvas.clear();
    rig.director.draw();
  };
  for (;;) {
    SDL_PumpEvents();
    if (SDL_HasEvent(SDL_QUIT)) return 0;
    rig.step();
    frame();
    if (compare) {
      const host::Surface drawn = canvas.readPixels();
      const bool inParts = canvas.paintedInParts();
      canvas.present();
      canvas.forgetLastFrame();
      frame();
      const host::Surface whole = canvas.readPixels();
      std::cout << "differs " << differingPixels(drawn, whole) << (inParts ? " in parts" : " whole")
                << '\n';
    }
    canvas.present();
    const SDL_Point pixels = canvas.pixels();
    std::cout << "shown " << pixels.x << 'x' << pixels.y << std::endl;
    std::this_thread::sleep_for(kStep);
  }
} catch (const std::exception& error) {
  std::cerr << "scene-window: " << error.what() << '\n';
  return 2;
}
