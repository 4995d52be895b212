/*
 * Repairs the leaking wall in a close-up: it is soaked, wiped dry, tiled and then coated. This
 * class works the steps up to the tiles and the closing one, while coats_ has the steps between.
 * The leaking drops link the first two: spraying fades them in and wiping fades them out. The
 * spray and towel are shared with the mirror, so each use sets its own grip first.
 */
#include "scenes/puzzles/bathroom/wall.h"

#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/puzzles/bathroom/steps.h"

namespace sparkle::repair::bathroom {
namespace {

constexpr Prop kBrokenPatch{
    .picture = "BathBorken.png", .at = Stretched{654, 482}, .scale = PerAxis{0.6f}, .z = 1};

constexpr Uniform kCentre{460, 326};
constexpr float kScale = 0.55f;
constexpr Prop kWallFrame{.picture = "BtWallBigFrem.png", .at = kCentre, .scale = kScale, .z = 31};
constexpr Prop kWallDirt{.picture = "DirtyWallPopup.png", .at = kCentre, .scale = kScale, .z = 32};
constexpr Coats kCoats{
    .cement = "Bt_WallCement.png", .colour = "Bt_wall_Color.png", .scale = kScale};

constexpr Grip kSprayGrip{.scale = 0.7f, .tip = Tip{.offset = {45, 100}, .scale = 0.5f}};
constexpr Grip kTowelGrip{.scale = 0.7f, .tip = Tip{}};
constexpr Hint kSweep = sweep(Stretched{195, 390}, 730);

struct Leak {
  Uniform at;
  // The wait before each fall. It differs from drop to drop so that they do not all fall at once.
  Seconds pause;
};
constexpr Vec2 kLeakFall{0, -20};
constexpr float kLeakScale = 0.5f;
constexpr Leak kLeaks[] = {
    {{166, 486}, 0.5s},  {{252, 500}, 0.25s}, {{130, 360}, 0.35s}, {{210, 378}, 0.45s},
    {{172, 256}, 0s},    {{236, 184}, 0.15s}, {{252, 280}, 0.25s}, {{304, 340}, 0.35s},
    {{300, 414}, 0.45s}, {{324, 482}, 0.15s}, {{412, 502}, 0.25s}, {{404, 408}, 0.35s},
    {{384, 312}, 0.45s}, {{332, 238}, 0.15s}, {{406, 182}, 0.25s}, {{492, 494}, 0.35s},
    {{480, 360}, 0.45s}, {{472, 262}, 0.15s}, {{518, 182}, 0.25s}, {{542, 272}, 0.35s},
    {{564, 374}, 0.45s}, {{574, 454}, 0s},    {{638, 494}, 0.15s}, {{714, 506}, 0.25s},
    {{776, 508}, 0.35s}, {{768, 398}, 0.45s}, {{688, 386}, 0s},    {{772, 294}, 0.15s},
    {{710, 284}, 0.25s}, {{624, 288}, 0.35s}, {{612, 198}, 0.45s}, {{702, 188}, 0.25s},
    {{782, 212}, 0s},
};

constexpr PieceStyle kTileStyle{.firstCode = 25, .scale = kScale, .grip = {.z = 50, .tip = Tip{}}};
constexpr Piece kTiles[] = {
    {"Bt_ThumbWall_1.png", "Bt_UseWall_1.png", Uniform{1000, 505}, Uniform{510.501f, 396.002f}},
    {"Bt_ThumbWall_2.png", "Bt_UseWall_2.png", Uniform{1000, 395}, Uniform{588.001f, 212.001f}},
    {"Bt_ThumbWall_3.png", "Bt_UseWall_3.png", Uniform{1000, 275}, Uniform{306, 326.002f}},
    {"Bt_ThumbWall_4.png", "Bt_UseWall_4.png", Uniform{1000, 155}, Uniform{228, 188.001f}},
};

// It swells and falls for ever, unseen until the wall is wet.
Sprite& addLeakDrop(Screen& screen, const Leak& leak) {
  // The anchor is the middle of the top edge, so the drop hangs from its point and swells
  // downwards.
  Sprite& drop = screen.add({.picture = "LiquidDrop.png",
                             .at = leak.at,
                             .scale = 0,
                             .z = 33,
                             .anchor = {0.5f, 1},
                             .opacity = 0});
  // The fall is added before the place is turned into a screen position, so it scales with the
  // screen: a leak at {166, 486} falls to {166, 466}.
  const Vec2 fallen = screen.at(Place{leak.at} + kLeakFall);
  // The pause is inside the loop, so it counts every time round: a drop with 0.25s repeats every
  // 0.75s and one with 0s every 0.5s, and they keep falling out of step. The drop shrinks to
  // nothing before it jumps back, so the jump is not seen.
  drop.run(forever(delay(leak.pause),
                   together(moveTo(0.5s, fallen), scaleTo(0.5s, screen.scaled(kLeakScale))),
                   scaleTo(0s, 0), moveTo(0s, drop.position())));
  return drop;
}

}  // namespace

Wall::Wall(RepairFrame& frame, PanelItem& panel, WashingTools& washing)
    : RepairTask(frame),
      panel_(panel),
      washing_(washing),
      brokenPatch_(scene_.add(kBrokenPatch)),
      view_(scene_, "BaWallBG.png"),
      WallFrame(view_.add(kWallFrame)),
      WallDirt(view_.add(kWallDirt)),
      tiles_(frame, kTileStyle, kTiles),
      coats_(frame, panel, kCoats) {
  // The drops are added to the scene and not to the close-up, so it is their opacity that keeps
  // them unseen before soak() and after wipe().
  for (const Leak& leak : kLeaks) LeakDrops.push_back(&addLeakDrop(scene_, leak));
}

// A step without a case is ignored here. That includes the coats' own steps, which lie between
// placeTiles() and close().
void Wall::ToolTrue(int step) {
  switch (step) {
    case kOpenWall: return FremView();
    case kSprayWall: return soak();
    case kWipeWall: return wipe();
    case kWallToolsLeave: return frame_.advance(kBringTiles, washing_.leave());
    case kBringTiles: return bringTiles();
    case kPlaceTiles: return placeTiles();
    case kWallMended: return close();
  }
}

void Wall::FremView() {
  view_.open();
  frame_.advance(kSprayWall, washing_.comeInOn(panel_));
}

// The wall under the dirt counts the hits, and stays in place for the towel.
void Wall::soak() {
  washing_.spray.grip = kSprayGrip;
  washing_.spray.ArmingStep();
  rub(washing_.spray, {.code = kSprayWall,
                       .surface = &WallFrame,
                       .fadeUp = LeakDrops,
                       .hint = kSweep,
                       .sparkles = {kCentre},
                       .sound = kGush,
                       .parksSurface = false,
                       .done = frame_.thenAdvance(kWipeWall, 0.5s)});
}

void Wall::wipe() {
  // The spraying wore down the frame's opacity, and the towel is about to uncover it, so it has to
  // be whole again first.
  WallFrame.setOpacity(kOpaque);
  washing_.towel.grip = kTowelGrip;
  washing_.towel.ArmingStep();
  rub(washing_.towel, {.code = kWipeWall,
                       .surface = &WallDirt,
                       .fadeDown = LeakDrops,
                       .hint = kSweep,
                       .sparkles = {kCentre},
                       .parksSurface = false,
                       .done = frame_.thenAdvance(kWallToolsLeave, 0.5s)});
}

void Wall::bringTiles() {
  frame_.clicks(5, 0s);
  frame_.advance(kPlaceTiles, slideInOneByOne(tiles_.thumbs, 0s));
}

void Wall::placeTiles() {
  scene_.TouchEnable(true);
  // Once the tiles are in, the chain passes to the coats, and comes back to this class at
  // kWallMended.
  tiles_.offer(frame_.thenAdvance(kBringCoatTools, 1s));
}

void Wall::close() {
  brokenPatch_.hide();
  view_.close();
  // The tiles were built on the frame and not added to view_, so they are hidden separately.
  tiles_.hide();
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::bathroom
