#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <utility>

#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using engine::Affine;
using engine::Rect;
using engine::Texture;

constexpr int kSide = 64;
constexpr Uint32 kWhite = 0xffffffff, kBlack = 0xff000000, kRed = 0xffff0000, kClear = 0;

// `colorAt` counts from the top left, as picture files do.
std::shared_ptr<Picture> paintedPicture(int width, int height,
                                        const std::function<Uint32(int, int)>& colorAt) {
  return std::make_shared<Picture>(width, height, [=](int y, std::span<Uint32> row) {
    for (int x = 0; x < width; ++x) row[x] = colorAt(x, y);
  });
}

// Colours that differ from each pixel to the next, so that any pixel out of place shows.
Uint32 noise(int x, int y) {
  return static_cast<Uint32>((x * 2654435761U) ^ (y * 40503U)) & 0x00ffffff;
}

// All the bytes of a frame, to compare two frames by.
std::vector<Uint8> bytesOf(const Surface& frame) {
  const auto* first = static_cast<const Uint8*>(frame->pixels);
  return std::vector<Uint8>(first, first + frame->pitch * frame->h);
}

// A window larger than a tile along each side.
struct HiddenParts : testing::Test {
  static constexpr int kWidth = 480, kHeight = 320;

  HiddenParts() { canvas.open("", {8, 8, 8, 8, 16, 8, 0}); }

  SdlCanvas canvas{{kWidth, kHeight}, WindowMode::kOffscreen};
};

struct CanvasTest : testing::Test {
  CanvasTest() {
    canvas.open("", {8, 8, 8, 8, 16, 8, 0});
    canvas.clear();
  }

  std::shared_ptr<const Texture> picture(int side, const std::function<Uint32(int, int)>& colorAt) {
    return paintedPicture(side, side, colorAt);
  }

  void draw(const Texture& texture, const Affine& toScreen, engine::Color tint = {}) {
    canvas.draw(texture, Rect::of(texture.size()), toScreen, tint);
  }

  // The green of a row of the screen, counted from the bottom.
  std::array<int, kSide> greens(int y) {
    const Surface frame = canvas.readPixels();
    const auto* row = static_cast<const Uint8*>(frame->pixels) + (kSide - 1 - y) * frame->pitch;
    std::array<int, kSide> result{};
    for (int x = 0; x < kSide; ++x) result[x] = row[3 * x + 1];
    return result;
  }

  SdlCanvas canvas{{kSide, kSide}, WindowMode::kOffscreen};
};

TEST_F(CanvasTest, PicturesStandUprightAndMayBeMirroredOrPartlyShown) {
  const auto topLeft = picture(32, [](int x, int y) { return x < 16 && y < 16 ? kWhite : kRed; });
  draw(*topLeft, {});
  draw(*topLeft, {.xAxis = {-1, 0}, .origin = {64, 0}});
  canvas.draw(*topLeft, {0, 0, 8, 32}, {.origin = {0, 32}}, {});
  EXPECT_EQ(greens(24)[8], 255);
  EXPECT_EQ(greens(8)[8], 0);
  EXPECT_EQ(greens(24)[40], 0);
  EXPECT_EQ(greens(24)[56], 255);
  EXPECT_EQ(greens(56)[7], 255);
  EXPECT_EQ(greens(56)[8], 0);
}

TEST_F(CanvasTest, OpacityAndTheCoverBlend) {
  draw(*picture(kSide, [](int, int) { return kWhite; }), {}, {.alpha = 128});
  EXPECT_NEAR(greens(9)[9], 128, 1);
  canvas.cover({0, 0, 0, 128});
  EXPECT_NEAR(greens(9)[9], 64, 1);
}

// A tile that is opaque but for one pixel still shows what lies under that pixel.
TEST_F(CanvasTest, OnePixelLessThanOpaqueLetsWhatIsUnderItShow) {
  draw(*picture(kSide, [](int, int) { return kWhite; }), {});
  draw(*picture(kSide, [](int x, int y) { return x == 20 && y == 20 ? 0x80000000 : kBlack; }), {});
  EXPECT_NEAR(greens(kSide - 1 - 20)[20], 127, 1);
  EXPECT_EQ(greens(kSide - 1 - 20)[21], 0);
}

TEST_F(CanvasTest, AShapeOnClearBlackHasNoDarkFringeAtAnyScale) {
  const auto square = picture(101, [](int x, int) { return x > 30 && x < 70 ? kWhite : kClear; });
  for (const float scale : {0.1f, 0.37f, 0.6f, 1.3f}) {
    canvas.cover({});
    draw(*square, {{scale, 0}, {0, scale}, {0.3f, 0}});
    EXPECT_GE(std::ranges::min(greens(4)), 253) << scale;
  }
}

TEST_F(CanvasTest, FineDetailAveragesOutWhenShrunk) {
  const auto stripes = picture(300, [](int x, int) { return x % 2 ? kWhite : kBlack; });
  draw(*stripes, {{0.23f, 0}, {0, 0.23f}});
  for (const int green : greens(20)) EXPECT_NEAR(green, 128, 8);
}

TEST_F(CanvasTest, NeighboursJoinWithoutASeam) {
  const auto tile = picture(50, [](int, int) { return kWhite; });
  for (const float join : {32.f, 32.25f, 32.5f, 32.75f}) {
    canvas.clear();
    draw(*tile, {{0.75f, 0}, {0, 1}, {join - 37.5f, 0}});
    draw(*tile, {{-0.75f, 0}, {0, 1}, {join + 37.5f, 0}});
    EXPECT_EQ(std::ranges::min(greens(20)), 255) << join;
  }
}

TEST_F(CanvasTest, ClearBordersMoveNothingAtAnyScale) {
  const auto bar = picture(
      256, [](int x, int y) { return x >= 64 && x < 128 && y >= 32 && y < 96 ? kWhite : kClear; });
  for (const float scale : {0.25f, 0.125f}) {
    canvas.clear();
    draw(*bar, {{scale, 0}, {0, scale}});
    const auto green = [&](float x, float y) { return greens(y * scale)[x * scale]; };
    EXPECT_GT(green(80, 176), 200) << scale;
    EXPECT_GT(green(112, 208), 200) << scale;
    EXPECT_EQ(green(48, 192) + green(144, 192) + green(96, 144) + green(96, 240), 0) << scale;
  }
  draw(*picture(8, [](int, int) { return kClear; }), {});
  EXPECT_EQ(greens(4)[4], 0);
}

TEST_F(CanvasTest, OnlyAnOpaquePictureOverTheWholeScreenHidesWhatIsUnderIt) {
  const auto white = picture(kSide, [](int, int) { return kWhite; });
  const auto black = picture(kSide, [](int, int) { return kBlack; });
  const auto holed = picture(kSide, [](int x, int) { return x == 0 ? kClear : kBlack; });
  const auto cornerUnder = [&](const Texture& top, const Affine& place, engine::Color tint = {}) {
    canvas.clear();
    draw(*white, {});
    draw(top, place, tint);
    return greens(0)[0];
  };
  EXPECT_EQ(cornerUnder(*black, {}), 0);
  EXPECT_EQ(cornerUnder(*holed, {}), 255);
  EXPECT_EQ(cornerUnder(*black, {.origin = {1, 0}}), 255);
  EXPECT_EQ(cornerUnder(*black, {{0.6f, 0.6f}, {-0.6f, 0.6f}, {32, -6}}), 255);
  EXPECT_NEAR(cornerUnder(*black, {}, {.alpha = 128}), 127, 1);
}

// A scene may keep large pictures under its background: they are never worked out.
TEST_F(CanvasTest, OnlyThePicturesFromTheLastOpaqueOneOverTheWholeScreenUpAreWorkedOut) {
  const auto painted = [](Uint32 (*colorAt)(int, int)) {
    return paintedPicture(kSide, kSide, colorAt);
  };
  const auto under = painted([](int, int) { return kWhite; });
  const auto backdrop = painted([](int, int) { return kBlack; });
  const auto holed = painted([](int x, int) { return x == 0 ? kClear : kRed; });
  const auto top = painted([](int, int) { return kWhite; });
  draw(*under, {});
  draw(*backdrop, {});
  draw(*holed, {});
  draw(*top, {{0.25f, 0}, {0, 0.25f}, {32, 32}});
  EXPECT_EQ(greens(0)[0], 0);
  EXPECT_EQ(greens(40)[40], 255);
  EXPECT_FALSE(under->isStarted());
  EXPECT_TRUE(backdrop->isStarted() && holed->isStarted() && top->isStarted());
}

// The window is cleared only where no picture is sure to cover it.
TEST_F(CanvasTest, EachFrameStartsBlackWhereverItsPicturesLeaveTheWindowUncovered) {
  const auto white = picture(kSide, [](int, int) { return kWhite; });
  const auto black = picture(kSide, [](int, int) { return kBlack; });
  const auto holed = picture(kSide, [](int x, int) { return x == 0 ? kClear : kBlack; });
  for (const auto& [top, place] : {std::pair<const Texture*, Affine>{holed.get(), {}},
                                   {black.get(), {.origin = {1, 0}}},
                                   {black.get(), {.origin = {0.5f, 0.5f}}},
                                   {black.get(), {{2, 0}, {0, 2}, {-1, -1}}},
                                   {black.get(), {}}}) {
    canvas.clear();
    draw(*white, {});
    EXPECT_EQ(greens(0)[0], 255);
    canvas.clear();
    draw(*top, place);
    EXPECT_EQ(std::ranges::max(greens(0)), 0);
    EXPECT_EQ(std::ranges::max(greens(kSide - 1)), 0);
  }
}

TEST_F(CanvasTest, OnePictureIsSharpOnThePixelsAndSmoothBetweenThemInOneFrame) {
  const auto stripes = picture(16, [](int x, int) { return x % 2 ? kWhite : kBlack; });
  draw(*stripes, {.origin = {0.5f, 0}});
  draw(*stripes, {.origin = {20, 0}});
  draw(*stripes, {.origin = {40.5f, 0}});
  const auto row = greens(8);
  EXPECT_NEAR(row[5], 128, 2);
  EXPECT_EQ(row[25], 255);
  EXPECT_NEAR(row[45], 128, 2);
}

TEST_F(CanvasTest, TheTilesOfAPictureJoinWithoutASeam) {
  const auto slope = picture(200, [](int x, int y) {
    return kBlack | static_cast<Uint32>(std::clamp(x + y - 220, 0, 63) * 4) << 8;
  });
  // Four tiles meet in the middle of the screen, between its pixels.
  draw(*slope, {.origin = {-94.5f, -42.5f}});
  for (int y = 30; y < 35; ++y) {
    const auto row = greens(y);
    for (int x = 20; x < 44; ++x) EXPECT_NEAR(row[x], (x - y + 31) * 4, 1) << x << "," << y;
  }
}

TEST_F(CanvasTest, PicturesThatHadToMakeRoomComeBackAndAFullFrameGetsMore) {
  std::vector<std::shared_ptr<const Texture>> dots;
  for (Uint32 i = 0; i < 16 * kSide; ++i) {
    dots.push_back(picture(1, [=](int, int) { return kBlack | i % 251 << 8; }));
  }
  for (const auto& [firstRow, endRow] : {std::pair{0, 4}, {4, 8}, {0, 4}, {0, 16}}) {
    canvas.clear();
    for (int i = firstRow * kSide; i < endRow * kSide; ++i) {
      const auto [y, x] = std::div(i, kSide);
      draw(*dots[i], {.origin = {static_cast<float>(x), static_cast<float>(y)}});
    }
    for (int y = firstRow; y < endRow; ++y) {
      const auto row = greens(y);
      for (int x = 0; x < kSide; ++x) ASSERT_EQ(row[x], (y * kSide + x) % 251);
    }
  }
}

TEST_F(CanvasTest, AnOutlineSurroundsItsText) {
  sparkle::test::FakeLog log;
  SdlAssets assets(sparkle::test::assetDirectory(), log);
  const auto plain = assets.renderText("I", {"ARLRDBD_0.TTF", 40});
  const auto outlined = assets.renderText("I", {"ARLRDBD_0.TTF", 40, {}, 3, {0, 100, 0}});
  ASSERT_TRUE(plain && outlined);
  EXPECT_EQ(outlined->size().width, plain->size().width + 6);
  draw(*outlined, {});
  const auto row = greens(28);
  const auto letter = std::ranges::find(row, 255);
  ASSERT_NE(letter, row.end());
  EXPECT_NE(std::find(row.begin(), letter, 100), letter);
  EXPECT_NE(std::find(letter, row.end(), 100), row.end());
}

TEST_F(CanvasTest, PicturesOfTheLargeSetShowTheirOwnPixelsWhereTheyAreEnlarged) {
  const auto stripes = std::make_shared<Picture>(
      32, 32,
      [](int, std::span<Uint32> row) {
        for (std::size_t x = 0; x < row.size(); ++x) row[x] = x % 2 ? kWhite : kBlack;
      },
      2);
  EXPECT_EQ(stripes->size(), (engine::Size{16, 16}));
  draw(*stripes, {{2, 0}, {0, 2}});
  draw(*stripes, {.origin = {40, 0}});
  const auto row = greens(8);
  for (int x = 0; x < 32; ++x) ASSERT_EQ(row[x], x % 2 ? 255 : 0) << x;
  EXPECT_NEAR(row[45], 128, 2);
}

TEST_F(CanvasTest, AFittedCopyMeetsThePixelsOfAWindowBetweenTheTwoSets) {
  const auto halves = [](engine::Vec2 fit) {
    return std::make_shared<Picture>(
        40, 40,
        [](int, std::span<Uint32> row) {
          for (std::size_t x = 0; x < row.size(); ++x) row[x] = x < 20 ? kBlack : kWhite;
        },
        2, fit);
  };
  const auto unfitted = halves({});
  draw(*unfitted, {{1.5f, 0}, {0, 1.5f}, {32, 0}});
  const auto filtered = greens(10);
  EXPECT_EQ(filtered[32 + 14] + filtered[32 + 15], 255) << "a filtered edge";
  // At 1.1 the fitted copy has barely more pixels than the next smaller one. The picture's edge
  // falls between two pixels at both scales.
  for (const float scale : {1.5f, 1.1f}) {
    canvas.clear();
    const auto fitted = halves({scale, scale});
    EXPECT_EQ(fitted->size(), unfitted->size());
    draw(*fitted, {{scale, 0}, {0, scale}});
    const auto row = greens(10);
    const auto edge = std::lround(10 * scale);
    EXPECT_EQ(row[edge - 1], 0) << scale;
    EXPECT_EQ(row[edge], 255) << scale;
  }
}

// A window that keeps its pixels from frame to frame has only what changed drawn again.
TEST(HeapPages, GoBackOnceAnotherSceneOrOpaquePictureHasCoveredTheScreenForAWhile) {
  int givenBack = 0;
  SdlCanvas canvas{{kSide, kSide}, WindowMode::kOffscreen, [&] { ++givenBack; }};
  canvas.open("", {8, 8, 8, 8, 16, 8, 0});
  const auto white = paintedPicture(kSide, kSide, [](int, int) { return kWhite; });
  const auto black = paintedPicture(kSide, kSide, [](int, int) { return kBlack; });
  // Each frame shows the backdrop; in a busy one every other frame is dimmed all over.
  const auto timesGivenBack = [&](int frames, const Texture& backdrop, engine::Color tint = {},
                                  bool isBusy = false) {
    for (int frame = 0; frame < frames; ++frame) {
      canvas.clear();
      canvas.draw(backdrop, Rect::of(backdrop.size()), {}, tint);
      if (isBusy && frame % 2 == 1) canvas.cover({0, 0, 0, 100});
      canvas.present();
    }
    return std::exchange(givenBack, 0);
  };
  constexpr int kSettled = HeapTidier::kFramesToSettle + 5;
  EXPECT_EQ(timesGivenBack(kSettled, *white), 1);
  EXPECT_EQ(timesGivenBack(kSettled, *white), 0);
  // What shows through is no screen of its own.
  EXPECT_EQ(timesGivenBack(kSettled, *black, {.alpha = 128}), 0);
  EXPECT_EQ(timesGivenBack(kSettled, *black, {}, true), 0);
  EXPECT_EQ(timesGivenBack(3, *black), 1);
  // A scene of its own, though no one picture covers it.
  EXPECT_EQ(timesGivenBack(kSettled, *black, {.alpha = 128}), 0);
  canvas.sceneReplaced();
  EXPECT_EQ(timesGivenBack(kSettled, *black, {.alpha = 128}), 1);
}

TEST(PartlyDrawnFrames, LookAsTheyWouldDrawnWhole) {
  constexpr int kWidth = 240, kHeight = 160;
  SdlCanvas canvas{{kWidth, kHeight}, WindowMode::kOffscreen};
  canvas.open("", {8, 8, 8, 8, 16, 8, 0});
  const auto backdrop = paintedPicture(kWidth, kHeight, [](int x, int y) {
    return kBlack | static_cast<Uint32>(x) << 16 | static_cast<Uint32>(y) << 8;
  });
  const auto otherBackdrop =
      paintedPicture(kWidth, kHeight, [](int x, int) { return x % 3 ? kRed : kBlack; });
  // A disc in a clear square, and a half-clear stripe with a wide clear border.
  const auto disc = paintedPicture(20, 20, [](int x, int y) {
    return (x - 10) * (x - 10) + (y - 10) * (y - 10) < 64 ? kWhite : kClear;
  });
  const auto stripe =
      paintedPicture(64, 16, [](int x, int) { return x > 20 && x < 40 ? 0x80008000 : kClear; });
  struct Shown {
    const std::shared_ptr<Picture>* picture;
    Affine place;
    engine::Color tint{};
  };
  const auto at = [](float x, float y) { return Affine{.origin = {x, y}}; };
  const Affine turned{{0.8f, 0.6f}, {-0.6f, 0.8f}, {120.3f, 40.7f}};
  const std::vector<std::vector<Shown>> frames{
      {{&backdrop, {}}, {&disc, at(10, 10)}, {&stripe, at(100, 50)}},
      {{&backdrop, {}}, {&disc, at(12.5f, 10)}, {&stripe, at(100, 50)}},
      {{&backdrop, {}}, {&disc, at(12.5f, 10)}, {&disc, at(40, 90)}, {&stripe, at(100, 50)}},
      {{&backdrop, {}}, {&disc, at(12.5f, 10)}, {&stripe, at(100, 50)}},
      {{&backdrop, {}}, {&stripe, at(5, 12)}, {&disc, at(12.5f, 10)}},
      {{&backdrop, {}}, {&disc, at(12.5f, 10)}, {&stripe, at(5, 12)}},
      {{&backdrop, {}}, {&disc, at(12.5f, 10)}, {&stripe, at(5, 12), {.alpha = 100}}},
      {{&disc, at(12.5f, 10)}, {&stripe, at(5, 12)}},
      {{&disc, at(30, 70)}, {&stripe, at(5, 12)}},
      {{&backdrop, {}}, {&disc, turned}, {&stripe, turned}},
      {{&backdrop, {}}, {&disc, turned}, {&stripe, turned}},
      {{&backdrop, {}}, {&disc, {{1.7f, 0}, {0, 1.7f}, {200, 100}}}},
      {{&otherBackdrop, {}}, {&disc, {{1.7f, 0}, {0, 1.7f}, {200, 100}}}},
      {{&backdrop, {}}, {&disc, at(230, 150)}},
  };
  const auto frame = [&](const std::vector<Shown>& shown, bool whole) {
    canvas.clear();
    if (whole) canvas.forgetLastFrame();
    for (const auto& [shownPicture, place, tint] : shown) {
      canvas.draw(**shownPicture, Rect::of((*shownPicture)->size()), place, tint);
    }
    return canvas.readPixels();
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Surface inParts = frame(frames[i], false), whole = frame(frames[i], true);
    EXPECT_TRUE(bytesOf(inParts) == bytesOf(whole)) << "frame " << i;
  }
}

// A picture of three by three tiles, with a pixel that is not quite opaque in each tile that the
// mask leaves out, gives exactly these opaque boxes, counted from the bottom left.
TEST(SolidBoxes, AreTheRunsOfOpaqueTilesAlongARowAsFarDownAsTheyGo) {
  constexpr int kTile = 126, kSide = 3 * kTile;
  struct Case {
    std::array<const char*, 3> rows;  // From the top; 'x' is an opaque tile.
    std::vector<Rect> solid;
  };
  const std::vector<Case> cases{
      {{"xxx", "xxx", "xxx"}, {{0, 0, 378, 378}}},
      {{"xxx", "x.x", "xxx"},
       {{0, 252, 378, 378}, {0, 0, 126, 252}, {252, 0, 378, 252}, {0, 0, 378, 126}}},
      {{".x.", "xxx", "xxx"}, {{126, 0, 252, 378}, {0, 0, 378, 252}}},
      {{"x..", "x..", "xxx"}, {{0, 0, 126, 378}, {0, 0, 378, 126}}},
      {{"...", ".x.", "..."}, {{126, 126, 252, 252}}},
      {{"...", "...", "..."}, {}},
  };
  for (const auto& [rows, solid] : cases) {
    const auto picture = paintedPicture(kSide, kSide, [&](int x, int y) {
      const bool isFlawed = rows[y / kTile][x / kTile] != 'x' && x % kTile == 60 && y % kTile == 60;
      return isFlawed ? 0xfe000000 : kBlack;
    });
    EXPECT_TRUE(picture->levelFor(1, {1, 1}).solid == solid)
        << rows[0] << "/" << rows[1] << "/" << rows[2];
  }
}

// Each tile's ink holds its inked pixels and one more on every side, its rim's included, within
// its place. A picture of two by two tiles, those on the right and at the bottom narrower, with one
// inked pixel, counted from the top left, gives these boxes, counted from the bottom left.
TEST(TileInk, HoldsTheInkedPixelsAndOneMoreForTheFilterWithinThePlace) {
  constexpr int kSide = 240;
  struct Case {
    SDL_Point inked;
    std::vector<Rect> inks;  // In the order of the tiles, from the top left.
  };
  const std::vector<Case> cases{
      // Within a tile, and in the corners of the picture.
      {{60, 20}, {{59, 218, 62, 221}}},
      {{0, 0}, {{0, 238, 2, 240}}},
      {{239, 239}, {{238, 0, 240, 2}}},
      // On the edge of a tile: its neighbour fades it in from the rim.
      {{125, 20}, {{124, 218, 126, 221}, {126, 218, 127, 221}}},
      {{30, 126}, {{29, 114, 32, 115}, {29, 112, 32, 114}}},
      // On the corner of four.
      {{126, 126},
       {{125, 114, 126, 115}, {126, 114, 128, 115}, {125, 112, 126, 114}, {126, 112, 128, 114}}},
  };
  for (const auto& [inked, inks] : cases) {
    const auto picture = paintedPicture(
        kSide, kSide, [&](int x, int y) { return x == inked.x && y == inked.y ? kWhite : kClear; });
    const Level& level = picture->levelFor(1, {1, 1});
    ASSERT_EQ(level.tiles.size(), inks.size()) << inked.x << "," << inked.y;
    for (std::size_t i = 0; i < inks.size(); ++i) {
      EXPECT_TRUE(level.tiles[i].ink == inks[i]) << inked.x << "," << inked.y << ": " << i;
    }
  }
}

// A turned picture's tiles are drawn whole, as their clear borders would open cracks between them.
TEST_F(CanvasTest, TheTilesOfATurnedPictureJoinWithoutACrack) {
  // White across the seam of two tiles, in clear borders, and further to the left in the one above
  // but not near the seam: the tiles' clear borders on the left differ.
  const auto isInked = [](float x, float fromTop) {
    return x >= (fromTop < 100 ? 20 : 41) && x < 180 && fromTop >= 61 && fromTop < 200;
  };
  const auto step = paintedPicture(
      200, 252, [&](int x, int y) { return isInked(x + 0.5f, y + 0.5f) ? kWhite : kClear; });
  // Two pixels within its edges, where the filter reaches none of the clear ones.
  const auto isWhite = [&](engine::Vec2 p) {
    constexpr float kMargin = 4;
    const float fromTop = 252 - p.y;
    return std::ranges::all_of(std::array{-kMargin, kMargin}, [&](float across) {
      return isInked(p.x + across, fromTop - kMargin) && isInked(p.x + across, fromTop + kMargin);
    });
  };
  constexpr float kScale = 0.5f;
  for (float angle = 0.05f; angle < 1.55f; angle += 0.05f) {
    for (float shift = 0; shift < 1; shift += 0.125f) {
      const float cos = std::cos(angle) * kScale, sin = std::sin(angle) * kScale;
      // The middle of the seam in the middle of the screen.
      const engine::Vec2 middle{100 * cos - 126 * sin, 100 * sin + 126 * cos};
      const Affine turned{{cos, sin}, {-sin, cos}, engine::Vec2{32 + shift, 32 - shift} - middle};
      canvas.clear();
      canvas.cover({0, 0, 0, SDL_ALPHA_OPAQUE});
      draw(*step, turned);
      const Surface frame = canvas.readPixels();
      for (int y = 0; y < kSide; ++y) {
        const auto* row = static_cast<const Uint8*>(frame->pixels) + (kSide - 1 - y) * frame->pitch;
        for (int x = 0; x < kSide; ++x) {
          const auto inPicture = turned.unmap({x + 0.5f, y + 0.5f});
          if (isWhite(*inPicture)) {
            EXPECT_EQ(row[3 * x + 1], 255) << angle << ", " << shift << ": " << x << "," << y;
          }
        }
      }
    }
  }
}

// What an opaque part of a later picture covers is left out of the frame.
TEST_F(HiddenParts, AFrameLooksAsItWouldWithEachPictureDrawnOverTheLast) {
  // Opaque from 120 to 384 across and from 120 down, fading out over eight pixels beyond, and
  // clear elsewhere. Of its tiles, those from 126 to 378 across and from 126 to 252 down are
  // opaque, and so is one of the two below them: the other has a pixel that is not quite.
  const auto framed = paintedPicture(400, 300, [&](int x, int y) {
    const int beyond = std::max({120 - x, 120 - y, x - 383, 0});
    const Uint32 alpha = x == 200 && y == 280 ? 250 : 255 * std::max(8 - beyond, 0) / 8;
    return alpha << 24 | (noise(x, y) & 0x7f7f7f);
  });
  const auto under = paintedPicture(64, 64, [&](int x, int y) { return kBlack | noise(x, y); });
  const auto backdrop =
      paintedPicture(kWidth, kHeight, [&](int x, int y) { return kBlack | noise(y, x); });
  EXPECT_TRUE(framed->levelFor(1, {1, 1}).solid ==
              (std::vector<Rect>{{126, 48, 378, 174}, {252, 0, 378, 48}}));
  const Affine upright{{1.1f, 0}, {0, 1.1f}, {10.3f, 4.6f}};
  // A square of that side whose bottom left lies there in the framed picture, drawn upright.
  const auto within = [&](float left, float bottom, float side) {
    const engine::Vec2 corner = upright(engine::Vec2{left, bottom});
    return Affine{{side / 64, 0}, {0, side / 64}, corner};
  };
  struct Case {
    Affine over;
    engine::Color tint;
    Affine place;
    Rect part{0, 0, 400, 300};  // All of it.
  };
  const std::vector<Case> cases{
      // Across the seam of two opaque tiles, and just within the edges of those tiles.
      {upright, {}, within(200, 60, 100)},
      {upright, {}, within(127, 49, 124)},
      // Over their edge into the fading border, and over the pixel that is not quite opaque.
      {upright, {}, within(110, 60, 60)},
      {upright, {}, within(190, 5, 30)},
      // Under a translucent picture.
      {upright, {.alpha = 254}, within(200, 60, 100)},
      // Under a turned one, where its opaque tiles' upright box is clear.
      {{{0.9f, 0.3f}, {-0.3f, 0.9f}, {120, 10}}, {}, {{0.3125f, 0}, {0, 0.3125f}, {183, 93}}},
      // Beside the part of it that is shown, between that and its opaque tiles.
      {upright, {}, within(103, 60, 20), {0, 0, 100, 300}},
      // Across the corner that its two opaque boxes make.
      {upright, {}, within(240, 20, 60)},
      // Mirrored.
      {upright,
       {},
       {{-60.f / 64 * 1.1f, 0}, {0, 60.f / 64 * 1.1f}, upright(engine::Vec2{300, 20})}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [over, tint, place, part] = cases[i];
    for (const bool overBackdrop : {true, false}) {
      const auto drawUnder = [&] {
        if (overBackdrop) canvas.draw(*backdrop, Rect::of(backdrop->size()), {}, {});
        canvas.draw(*under, Rect::of(under->size()), place, {});
      };
      canvas.clear();
      canvas.forgetLastFrame();
      drawUnder();
      canvas.draw(*framed, part, over, tint);
      const auto inOne = bytesOf(canvas.readPixels());
      canvas.clear();
      canvas.forgetLastFrame();
      drawUnder();
      canvas.readPixels();
      canvas.draw(*framed, part, over, tint);
      EXPECT_TRUE(inOne == bytesOf(canvas.readPixels())) << "case " << i << ", " << overBackdrop;
    }
  }
}

// What a later picture's opaque box covers along a side of a tile is taken off it, and no more.
TEST_F(HiddenParts, WhatIsLeftOutOfATileEndsAtTheEdgeOfTheOpaqueBoxOverIt) {
  const auto backdrop =
      paintedPicture(kWidth, kHeight, [&](int x, int y) { return kBlack | noise(x, y); });
  // Opaque in its middle tile alone, rim and all, and half clear around it, so that what is taken
  // off beyond the opaque box shows.
  const auto core = paintedPicture(378, 378, [&](int x, int y) {
    const bool isMiddle = x >= 125 && x < 253 && y >= 125 && y < 253;
    return isMiddle ? kBlack | noise(y, x) : 0x80000000 | (noise(y, x) & 0x7f7f7f);
  });
  // The core with its opaque box over these pixels of the screen.
  const auto boxedAt = [](float left, float bottom, float right, float top, bool isMirrored) {
    const float width = (right - left) / 126, height = (top - bottom) / 126;
    return isMirrored ? Affine{{-width, 0}, {0, height}, {2 * right - left, bottom - 126 * height}}
                      : Affine{{width, 0}, {0, height}, {2 * left - right, bottom - 126 * height}};
  };
  // Each box is wider and higher than a tile of the backdrop, and covers each of its sides in turn
  // as it moves.
  std::vector<std::vector<Rect>> cases;
  for (const engine::Vec2 at : {engine::Vec2{39, 19},
                                {78.6f, 68.3f},
                                {128, 39},
                                {168.8f, 99},
                                {229, 58.5f},
                                {289.6f, 129}}) {
    cases.push_back({{at.x, at.y, at.x + 189, at.y + 189}});
  }
  // The first reaches across the backdrop's tile from 126 to 252 across and from 194 up only once
  // the second has taken a band off its side.
  cases.push_back({{100, 150, 230, 250}, {200, 185, 300, 330}});
  // The same with the backdrop and the boxes mirrored.
  for (const bool isMirrored : {false, true}) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const Affine under = isMirrored ? Affine{{-1, 0}, {0, 1}, {kWidth, 0}} : Affine{};
      const auto drawOver = [&] {
        for (const Rect& box : cases[i]) {
          const float left = isMirrored ? kWidth - box.right : box.left;
          const float right = isMirrored ? kWidth - box.left : box.right;
          canvas.draw(*core, Rect::of(core->size()),
                      boxedAt(left, box.bottom, right, box.top, isMirrored), {});
        }
      };
      canvas.clear();
      canvas.forgetLastFrame();
      canvas.draw(*backdrop, Rect::of(backdrop->size()), under, {});
      drawOver();
      const auto inOne = bytesOf(canvas.readPixels());
      canvas.clear();
      canvas.forgetLastFrame();
      canvas.draw(*backdrop, Rect::of(backdrop->size()), under, {});
      canvas.readPixels();
      drawOver();
      EXPECT_TRUE(inOne == bytesOf(canvas.readPixels())) << "case " << i << ", " << isMirrored;
    }
  }
}

TEST(ShrinkerTest, EachPixelMadeIsTheMeanOfTheAreaThatItCovers) {
  // Three pixels to two: each made one covers one and a half.
  std::vector<std::vector<Uint32>> made;
  Shrinker shrinker({3, 3}, {2, 2}, [&](std::span<const Uint32> row) {
    made.emplace_back(row.begin(), row.end());
  });
  for (const Uint32 bright : {0x00000090U, 0x00000030U, 0x00000060U}) {
    shrinker.addRow(std::vector<Uint32>{0xff000000 | bright, 0xff0000ff, 0x80000000});
  }
  ASSERT_EQ(made.size(), 2U);
  // Each made pixel takes two thirds of the nearer row or column, and a third of the middle one.
  const auto blue = [&](int x, int y) { return static_cast<int>(made[y][x] & 0xff); };
  const auto alpha = [&](int x, int y) { return static_cast<int>(made[y][x] >> 24); };
  const auto across = [](double nearer, double middle) { return (2 * nearer + middle) / 3; };
  EXPECT_NEAR(blue(0, 0), across(across(0x90, 255), across(0x30, 255)), 0.51);
  EXPECT_NEAR(blue(1, 1), across(0, 255), 0.51);
  EXPECT_EQ(alpha(0, 0), 255);
  EXPECT_NEAR(alpha(1, 0), across(128, 255), 0.51);
}

// A large picture is decoded, cut and shrunk on several threads, and comes out as it would on one.
TEST(PictureTest, ALargePictureHasTheSameCopiesHoweverItIsPrepared) {
  constexpr int kWidth = 1200, kHeight = 700;
  const auto rowOf = [](int y, std::span<Uint32> row) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      const auto mixed = static_cast<Uint32>((x * 2654435761U) ^ (y * 40503U));
      // Opaque in the top left corner, and elsewhere on the left with clear stripes.
      const bool isClear = (x + y) % 97 < 20 && (x >= 400 || y >= 400);
      row[x] = isClear ? 0 : mixed | (x < 600 ? 0xff000000 : 0);
    }
  };
  const engine::Vec2 fit{1.6f, 1.6f};
  const Picture picture(kWidth, kHeight, rowOf, 2, fit);

  std::vector<Level> levels(std::bit_width(32U)), fitted(1);
  TileCutter cutter(levels, kWidth, kHeight, 2);
  const SDL_Point fittedSize{960, 560};
  TileCutter fitCutter(fitted, fittedSize.x, fittedSize.y,
                       {600.f / fittedSize.x, 350.f / fittedSize.y}, 350);
  Shrinker shrinker({kWidth, kHeight}, fittedSize,
                    [&](std::span<const Uint32> row) { fitCutter.addRow(row); });
  std::vector<Uint32> row(kWidth);
  for (int y = 0; y < kHeight; ++y) {
    rowOf(y, row);
    premultiply(row);
    cutter.addRow(row);
    shrinker.addRow(row);
  }

  EXPECT_FALSE(picture.isOpaque());
  const auto corners = [](const Rect& rect) {
    return std::array{rect.left, rect.bottom, rect.right, rect.top};
  };
  const auto expectSame = [&](const Level& made, const Level& expected) {
    EXPECT_EQ(made.unit, expected.unit);
    EXPECT_EQ(corners(made.ink), corners(expected.ink));
    EXPECT_TRUE(made.solid == expected.solid);
    ASSERT_EQ(made.tiles.size(), expected.tiles.size());
    for (std::size_t i = 0; i < made.tiles.size(); ++i) {
      EXPECT_EQ(corners(made.tiles[i].place), corners(expected.tiles[i].place)) << i;
      EXPECT_EQ(corners(made.tiles[i].ink), corners(expected.tiles[i].ink)) << i;
      ASSERT_EQ(made.tiles[i].packed, expected.tiles[i].packed) << i;
    }
  };
  EXPECT_FALSE(fitted.front().solid.empty());
  expectSame(picture.levelFor(1.6f, fit), fitted.front());
  // The fitted copy stands in for the full picture, which is not kept; the smaller copies are the
  // same as those cut from the full picture.
  expectSame(picture.levelFor(1.8f, {1.8f, 1.8f}), fitted.front());
  for (std::size_t level = 1; level < levels.size(); ++level) {
    const float scale = 1.8f / static_cast<float>(1 << level);
    expectSame(picture.levelFor(scale, {scale, scale}), levels[level]);
  }
}

// The game lays out and hits pictures and text by their sizes alone.
TEST_F(CanvasTest, PicturesAndTextHaveTheSameSizesInBothSets) {
  sparkle::test::FakeLog log;
  SdlAssets design(sparkle::test::assetDirectory(), log);
  SdlAssets large(sparkle::test::assetDirectory(), log, [] { return SDL_Point{1920, 1080}; });
  for (const char* name : {"MainScreenBG.png", "YesBtn.png", "BedRoomBG.png"}) {
    const auto designPicture = design.loadPicture(name), largePicture = large.loadPicture(name);
    ASSERT_TRUE(designPicture && largePicture) << name;
    EXPECT_EQ(designPicture->size(), largePicture->size()) << name;
  }
  const std::array<std::pair<std::string_view, engine::TextStyle>, 6> lines{{
      {"I", {"ARLRDBD_0.TTF", 40}},
      {"Level 12", {"ARLRDBD_0.TTF", 26, {255, 255, 255}, 1, {90, 40, 20}}},
      {"Wäsche & Öl", {"ARLRDBD_0.TTF", 33, {}, 3, {0, 100, 0}}},
      {"jy,Q", {"ARLRDBD_0.TTF", 17}},
      {"1 2 3 4 5 6 7 8 9 10", {"ARLRDBD_0.TTF", 51, {}, 2}},
      {"", {"ARLRDBD_0.TTF", 20}},
  }};
  for (const auto& [text, style] : lines) {
    const auto designLine = design.renderText(text, style),
               largeLine = large.renderText(text, style);
    ASSERT_EQ(!designLine, !largeLine) << text;
    if (designLine) {
      EXPECT_EQ(designLine->size(), largeLine->size()) << text;
    }
  }
}

}  // namespace
}  // namespace host
