/*
 * Mends the wall in two stages inside one close-up. open() brings in five tiles, and one second
 * after the set is done the step kBringCoatTools hands over to coats_, which works through steps
 * of its own. Step kWallMended then brings play back here to close the view.
 */
#include "scenes/puzzles/kitchen/wall.h"

#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {
namespace {

constexpr Prop kBrokenWall = onBackground("Wall_Broken.png", {862, 588});

constexpr Uniform kCentre{460, 326};
// The coats get the same scale as the wall picture, so that they match the size of what they
// cover.
constexpr float kScale = 0.6f;
constexpr Prop kCloseUpPanel{.picture = "WallPopup.png", .at = kCentre, .scale = kScale, .z = 31};
constexpr Prop kCloseUpObject{
    .picture = "WallBigFrem.png", .at = kCentre, .scale = kScale, .z = 32};
constexpr Coats kCoats{.cement = "Wall_Cement.png", .colour = "wall_Color.png", .scale = kScale};

constexpr PieceStyle kTileStyle{
    .firstCode = 25, .grip = {.z = 50, .tip = Tip{.scale = 0.2f}}, .returnZ = 50};
constexpr Piece kTiles[] = {
    {"ThumbWall_1.png", "UseWall_1.png", Uniform{1000, 525}, Uniform{590.8f, 247.8f}},
    {"ThumbWall_2.png", "UseWall_2.png", Uniform{1000, 425}, Uniform{508.7f, 478}},
    {"ThumbWall_3.png", "UseWall_3.png", Uniform{1000, 325}, Uniform{366.9f, 308.6f}},
    {"ThumbWall_4.png", "UseWall_4.png", Uniform{1000, 225}, Uniform{550.2f, 370}},
    {"ThumbWall_5.png", "UseWall_5.png", Uniform{1000, 125}, Uniform{408.8f, 400.9f}},
};

}  // namespace

Wall::Wall(RepairFrame& frame, PanelItem& panel)
    : RepairTask(frame),
      panel_(panel),
      BrokenWall(scene_.add(kBrokenWall)),
      view_(scene_, "FremBG.png", {kCloseUpPanel, kCloseUpObject}),
      WallTiles(frame, kTileStyle, kTiles),
      coats_(frame, panel, kCoats) {}

void Wall::ToolTrue(int step) {
  switch (step) {
    case kOpenWall: return open();
    case kPlaceTiles: return scene_.TouchEnable(true);
    case kWallMended: return close();
  }
}

// Touches stay on, so a tile can be caught on its way in.
void Wall::open() {
  view_.open();
  frame_.proceed(kPlaceTiles, slideInWithPanel(frame_, panel_, WallTiles.thumbs));
  WallTiles.offer(frame_.thenAdvance(kBringCoatTools, 1s));
}

void Wall::close() {
  // No mended picture is swapped in: with the broken patch hidden, the room's background shows in
  // its place.
  BrokenWall.hide();
  view_.close();
  WallTiles.hide();
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::kitchen
