/*
 * Plays the pillow's repair: a tap in the room opens a close-up, a tap on the tear opens it and
 * brings the tools, and the mended pillow leads on to the picture over the sofa. The sewing itself
 * belongs to sewing_. Pillow gives it control by advancing to kSewTear and takes over again at
 * kSewingDone.
 */
#include "scenes/puzzles/living_room/pillow.h"

#include "scenes/puzzles/living_room/steps.h"

namespace sparkle::repair::living_room {
namespace {

constexpr Prop kRoomPillow{
    .picture = "Pillow_Damge.png", .at = Stretched{784, 300}, .scale = 0.6f, .z = 4};
constexpr Hint kPillowHint = pointDown(Stretched{795, 398});
// The hands in the close-up keep to the pillow's rule, so that they point at it on every screen.
constexpr Hint kTearHint = pointDown(Uniform{575, 512});

constexpr Prop BigPillow = closeUp("Pillow.png", {525, 338}, 31);
constexpr Prop PillowTear = closeUp("Damege_01.png", {556, 376}, 32);
constexpr Prop PillowSeam = closeUp("Damege_03.png", {660, 238}, 33, {1, 0});

constexpr Uniform kSparkle{516, 346};
// The three tools wait in one column at x 1000, the needle at y 480, the scissors at 340 and the
// iron at 180, and share one sparkle point on the tear.
constexpr Sewing kSewing{
    .tear = PillowTear,
    .seam = PillowSeam,
    .RopeCut2 = closeUp("Rope_Cut_02.png", {408, 468}, 33),
    .RopeCut1 = closeUp("Rope_Cut_01.png", {452, 484}, 33),
    .needlePicture = "Needle_panle.png",
    .needle = {.slot = Uniform{1000, 480},
               .appearsAt = Uniform{1000, 480},
               .hint = pointDown(Stretched{654, 356}),
               .sparkle = kSparkle},
    .scissors = {.slot = Uniform{1000, 340},
                 .appearsAt = Uniform{1012, 332},
                 .hint = pointDown(Uniform{436, 568}),
                 .sparkle = kSparkle},
    .iron = {.slot = Uniform{1000, 180},
             .appearsAt = Uniform{1000, 180},
             .hint = pointDown(Uniform{556, 446}),
             .sparkle = kSparkle},
    .stitch = {.target = Uniform{718, 180},
               .from = Uniform{756, 156},
               .to = Uniform{386, 540},
               .exit = Uniform{300, -540}},
    .cuttingPoint = {-150, 50},
};

constexpr std::string_view kOpenedTear = "Damege_02.png";
constexpr std::string_view kMendedRoomPillow = "Pillow_Complet.png";

}  // namespace

Pillow::Pillow(RepairFrame& frame)
    : RepairTask(frame),
      RoomPillow(scene_.add(kRoomPillow)),
      view_(scene_, "PilllowBG.png", {BigPillow}),
      panel_(scene_, kToolPanel),
      sewing_(frame, kSewing) {
  // Both pictures are put into sprites that already exist, in bringTools and sendToolsAway, so
  // they are loaded before play gets there.
  scene_.preload(kOpenedTear);
  scene_.preload(kMendedRoomPillow);
}

// kSewTear has no case here, so a step of the sewing that reaches this switch does nothing.
void Pillow::ToolTrue(int step) {
  switch (step) {
    case kTapPillow: return awaitTap();
    case kTapTear: return open();
    case kBringSewingTools: return bringTools();
    case kSewingDone: return sendToolsAway();
    case kPillowMended: return close();
  }
}

void Pillow::awaitTap() {
  frame_.hintAfter(0.5s, kPillowHint);
  frame_.onTap(RoomPillow, [this] { frame_.proceed(kTapTear); });
}

void Pillow::open() {
  view_.open();
  // The tear is sewing_'s own sprite and is not in the list given to view_, so it is shown
  // separately.
  sewing_.tear().show();
  frame_.HandMoveCall(kTearHint);
  frame_.onTap(sewing_.tear(), [this] { frame_.advance(kBringSewingTools); });
}

void Pillow::bringTools() {
  // The sprite that took the tap stays and only changes its picture, so the sewing goes on with
  // the same tear.
  sewing_.tear().setPicture(kOpenedTear);
  frame_.clicks(4);
  panel_.ToolPanelSlide();
  // bringTools gives the time its tools need, and kSewTear waits for that long.
  frame_.advance(kSewTear, sewing_.bringTools());
}

void Pillow::sendToolsAway() {
  // The room's pillow changes while the close-up is still open; the view closes one step later, in
  // close.
  RoomPillow.setPicture(kMendedRoomPillow);
  panel_.moveOut(0.5s);
  frame_.advance(kPillowMended, sewing_.sendToolsAway());
}

void Pillow::close() {
  view_.close();
  // The two delays run side by side: LevelComplete comes after 0.5 s and kTapFrame after 1.5 s,
  // which leaves a second between them. kTapFrame is handled by PictureFrame, not here.
  scene_.after(0.5s, [this] { scene_.LevelComplete(); });
  frame_.advance(kTapFrame, 1.5s);
}

}  // namespace sparkle::repair::living_room
