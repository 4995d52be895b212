#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"
#include "support/driver.h"

namespace host {
namespace {

using namespace sparkle;
using namespace sparkle::test;

// Folds each deed, and after it the place, size and look of every node of the running scene, into
// a number.
class Trace {
 public:
  void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }
  void add(std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) hash_ = (hash_ ^ (value >> 8 * byte & 0xff)) * kPrime;
  }
  void add(Vec2 point) {
    add(point.x);
    add(point.y);
  }
  std::uint64_t value() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

// One number for each deed of a board, played on real pictures and text made for a window of
// `pixels`.
std::vector<std::uint64_t> play(const Board& board, SDL_Point pixels,
                                std::optional<unsigned> mischief) {
  SdlCanvas canvas({1920, 1080}, WindowMode::kOffscreen);
  FakeLog log;
  SdlAssets assets(assetDirectory(), log, [pixels] { return pixels; });
  Rig rig(
      {.window = {1920, 1080}, .seed = mischief.value_or(0), .canvas = &canvas, .assets = &assets});
  std::vector<std::uint64_t> trace;
  rig.afterEachDeed = [&](const Deed& deed) {
    Trace step;
    step.add(static_cast<std::uint32_t>(deed.kind));
    step.add(deed.point);
    step.add(static_cast<std::uint32_t>(rig.screen().id()));
    rig.screen().visitAll([&](engine::Node& node) {
      const engine::Rect box = node.toScreen()(engine::Rect::of(node.size()));
      step.add(Vec2{box.left, box.bottom});
      step.add(Vec2{box.right, box.top});
      step.add(static_cast<std::uint32_t>(node.isVisible() << 8 | node.opacity()));
      step.add(static_cast<std::uint32_t>(node.z()));
    });
    trace.push_back(step.value());
  };
  Driver driver(rig, mischief);
  EXPECT_TRUE(driver.openBoard(board) && driver.playToLevelSelect()) << driver.trouble();
  rig.afterEachDeed = nullptr;
  // Every picture of either set is whole.
  EXPECT_EQ(log.errors, Lines{});
  return trace;
}

TEST(PictureSets, TheGamePlaysTheSameStepForStepWithEitherSet) {
  for (const std::string_view name : {"bedroom", "alphabet"}) {
    const Board& board = *std::ranges::find(kBoards, name, &Board::name);
    for (const std::optional<unsigned> mischief : {std::optional<unsigned>{}, {3u}}) {
      const auto design = play(board, kDesignScreen, mischief);
      const auto large = play(board, {1920, 1080}, mischief);
      ASSERT_GT(design.size(), 100u) << name;
      const auto [fromDesign, fromLarge] = std::ranges::mismatch(design, large);
      EXPECT_TRUE(fromDesign == design.end() && fromLarge == large.end())
          << name << " parts at deed " << fromDesign - design.begin() << " of " << design.size()
          << " and " << large.size();
    }
  }
}

// A window that keeps its pixels from frame to frame has only what changed drawn again.
TEST(PictureSets, EachStepDrawnInPartsLooksAsItWouldDrawnWhole) {
  const Size screen = kDesignSize;
  SdlCanvas canvas(screen, WindowMode::kOffscreen);
  FakeLog log;
  SdlAssets assets(assetDirectory(), log, [&] { return canvas.pixels(); });
  Rig rig({.window = screen, .canvas = &canvas, .assets = &assets});
  const auto frame = [&](bool whole) {
    canvas.clear();
    if (whole) canvas.forgetLastFrame();
    rig.director.draw();
    return canvas.readPixels();
  };
  // Most deeds are small moves of a finger. Frames are looked at after two deeds in a row out of
  // each so many, so that changes both small and larger are drawn in parts.
  constexpr int kDeedsBetweenLooks = 16;
  int deeds = 0, steps = 0, differing = 0;
  rig.afterEachDeed = [&](const Deed&) {
    if (++deeds % kDeedsBetweenLooks > 1) return;
    const Surface inParts = frame(false), whole = frame(true);
    const auto bytes = [](const Surface& surface) {
      return std::span(static_cast<const std::uint8_t*>(surface->pixels),
                       static_cast<std::size_t>(surface->pitch * surface->h));
    };
    ++steps;
    if (!std::ranges::equal(bytes(inParts), bytes(whole))) ++differing;
  };
  Driver driver(rig, std::nullopt);
  const Board& board = *std::ranges::find(kBoards, "bedroom", &Board::name);
  EXPECT_TRUE(driver.openBoard(board) && driver.playToLevelSelect()) << driver.trouble();
  rig.afterEachDeed = nullptr;
  EXPECT_GT(steps, 100);
  EXPECT_EQ(differing, 0) << "of " << steps;
}

}  // namespace
}  // namespace host
