/*
 * Runs the mirror's repair as a chain of steps. ToolTrue() picks the method for a step, and that
 * method, or a callback it leaves behind, tells the frame which step is next and how long to wait.
 * Washing uses the tools shared with the wall. After that the two cracks are glued in one pass and
 * glazed in a second, the upper one first each time, with all their places read from kCracks. The
 * close-up shows the work, while the small mirror in the room changes only at the end.
 */
#include "scenes/puzzles/bathroom/mirror.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/glue_drop.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/puzzles/bathroom/steps.h"

namespace sparkle::repair::bathroom {
namespace {

constexpr Prop kRoomMirror{
    .picture = "BrokenMirror.png", .at = Stretched{878, 446}, .scale = PerAxis{0.55f}, .z = 1};
constexpr Hint kAtRoomMirror = pointRight(Stretched{748, 454});

constexpr Uniform kCentre{508, 348};
constexpr float kScale = 0.55f;
// Above the mirror's own layers (31 to 33) and the tools in their slots (40), so that a held tool
// is not drawn beneath them.
constexpr int kHeldZ = 62;
constexpr Prop kBigMirror{.picture = "BigMirror1.png", .at = kCentre, .scale = kScale, .z = 31};
constexpr std::string_view kMendedMirror = "BigMirror2.png";
constexpr std::string_view kMendedRoomMirror = "FullMirror.png";
constexpr Prop kDirt{.picture = "Bt_MirrorDirt.png", .at = kCentre, .scale = kScale, .z = 32};

// Something on the glass that is still to appear.
constexpr Prop unseen(std::string_view picture, Uniform at) {
  return {.picture = picture, .at = at, .scale = kScale, .z = 33, .opacity = 0};
}

// ---- Washing ----

struct Drop {
  Uniform at;
  // The scale handed to the spraying with this drop, which is why the third, at 0.6, differs from
  // the other two.
  float wetScale;
};
constexpr Drop kDrops[] = {{{396, 324}, 0.55f}, {{498, 482}, 0.55f}, {{634, 338}, 0.6f}};
constexpr float kMarkerShrunk = 0.9f;

constexpr Grip kSprayGrip{
    .scale = 0.7f, .z = kHeldZ, .tip = Tip{.offset = {45, 100}, .scale = 0.25f}};
constexpr Grip kTowelGrip{.scale = 0.7f, .z = kHeldZ, .tip = Tip{}};
constexpr Hint kWiping = sweep(Uniform{380, 415}, 640);
constexpr Uniform kWipedSparkle{516, 350};

// ---- Glue and glass ----

constexpr ToolSpec kGlueTube{
    .panel = {.picture = kClosedTube, .at = Uniform{1000, 470}, .scale = 0.6f, .z = 40},
    .grip = {.picture = kOpenTube,
             .scale = 0.7f,
             .z = kHeldZ,
             .tip = Tip{.offset = {-75, -70}, .scale = 0.5f}}};
constexpr Uniform kTubeStart{1800, 170};
constexpr Hint kWhereTheTubeGoes = pointDown(Uniform{390, 560});
constexpr Seconds kStrokeTime = 0.5s;
constexpr float kHoleTargetScale = 0.25f;

// One line of glue: the mark that fades in, and where the tube has got to when the mark is fully
// there.
struct Stroke {
  std::string_view mark;
  Uniform tubeTo;
};

// All that one crack needs, from its glue to its glass. The entries of kCracks must stand in the
// order of Mirror::Crack, since that enum is the index.
struct CrackLayout {
  // The lines that run out from its hole, drawn at the mirror's scale.
  Prop lines;
  Uniform tubeAt;
  Hint atTube;
  // Both marks of a crack are put at this one point; only the tube's path has a place for each
  // stroke.
  Uniform marksAt;
  Stroke strokes[2];
  std::string_view thumb;
  std::string_view glass;
  // Far to the right of the slot, x 1800 against 1000, where the piece waits until bringGlue().
  Uniform glassStart;
  Uniform glassSlot;
  Uniform hole;
};
constexpr CrackLayout kCracks[] = {
    {.lines =
         {.picture = "Bt_MirrorCreck_1.png", .at = Uniform{512, 396}, .scale = kScale, .z = 31},
     .tubeAt = {470, 568},
     .atTube = pointRight(Uniform{344, 566}),
     .marksAt = {510, 442},
     .strokes = {{"Bt_Glue_01.png", {588, 464}}, {"Bt_Glue_02.png", {700, 595}}},
     .thumb = "01_Pice.png",
     .glass = "Set_Pice_01.png",
     .glassStart = {1800, 340},
     .glassSlot = {1000, 275},
     .hole = {510.0009f, 466.0022f}},
    {.lines =
         {.picture = "Bt_MirrorCreck_2.png", .at = Uniform{512, 310}, .scale = kScale, .z = 31},
     .tubeAt = {520, 280},
     .atTube = pointRight(Uniform{400, 270}),
     .marksAt = {556, 282},
     .strokes = {{"Bt_Glue_03.png", {586, 450}}, {"Bt_Glue_04.png", {750, 338}}},
     .thumb = "02_Pice.png",
     .glass = "Set_Pice_02.png",
     .glassStart = {1800, 210},
     .glassSlot = {1000, 150},
     .hole = {553.0011f, 272.8016f}},
};

// In its slot the piece is a thumbnail; in the hand it takes the mirror's own scale, so that it
// fits its hole when set down.
constexpr ToolSpec GlassPiece(const CrackLayout& crack) {
  return {
      .panel = {.picture = crack.thumb, .at = crack.glassSlot, .scale = 0.6f, .z = 40},
      .grip = {.picture = crack.glass, .scale = kScale, .z = kHeldZ, .tip = Tip{.scale = 0.25f}}};
}

}  // namespace

Mirror::Mirror(RepairFrame& frame, PanelItem& panel, WashingTools& washing)
    : RepairTask(frame),
      panel_(panel),
      washing_(washing),
      roomMirror_(scene_.add(kRoomMirror)),
      view_(scene_, "BGMirror.png"),
      dirt_(view_.add(kDirt)),
      tube_(frame, kGlueTube),
      mirror_(view_.add(kBigMirror)) {
  // Both mended pictures are loaded ahead, as they replace others in the middle of play.
  scene_.preload(kMendedMirror);
  scene_.preload(kMendedRoomMirror);
  tube_.sprite().setPosition(scene_.at(kTubeStart));
  for (const Crack crack : {kUpper, kLower}) {
    const CrackLayout& layout = kCracks[crack];
    crackLines_[crack] = &view_.add(layout.lines);
    for (const Stroke& stroke : layout.strokes) {
      // Kept in the order of the strokes, because GlueTrace() pairs mark i with stroke i.
      glueMarks_[crack].push_back(&view_.add(unseen(stroke.mark, layout.marksAt)));
    }
    // Pieces are added in Crack order, so GlassPieces[crack] fits kCracks[crack]. A deque does not
    // move its elements when it grows at the end, so each Tool stays where it was built.
    Tool& glass = GlassPieces.emplace_back(frame, GlassPiece(layout));
    glass.sprite().setPosition(scene_.at(layout.glassStart));
  }
  for (const auto& [at, wetScale] : kDrops) {
    Sprite& drop = view_.add(unseen("WaterDrop.png", at));
    // The ring pulses from the start but is invisible; it goes into the Spot with its drop for the
    // spraying to use.
    Sprite& marker = view_.add({.picture = kRingPicture, .at = at, .z = 33, .visible = false});
    marker.run(pulse(0.2s, scene_.scaled(kMarkerShrunk), scene_.scaled(1)));
    MirrorDrops.push_back({&drop, &marker, wetScale});
  }
}

// A step without a case is ignored. kTapMirror equals the toilet's kToiletClean (13), so the wait
// for a tap begins on the step that closes the toilet.
void Mirror::ToolTrue(int step) {
  switch (step) {
    case kTapMirror: return awaitTap();
    case kOpenMirror: return open();
    case kSprayMirror: return sprayDrops();
    case kWipeMirror: return wipe();
    case kBringGlue: return bringGlue();
    case kSetTube: return setTube();
    case kGlueUpperCrack: return awaitGlueTap(kUpper, kGlueLowerCrack);
    case kGlueLowerCrack: return awaitGlueTap(kLower, kGlued);
    case kGlued: return takeTubeBack();
    case kPlaceUpperGlass: return placeGlass(kUpper, kPlaceLowerGlass);
    case kPlaceLowerGlass: return placeGlass(kLower, kMirrorToolsLeave);
    case kMirrorToolsLeave: return sendToolsAway();
    case kMirrorMended: return close();
  }
}

void Mirror::awaitTap() {
  frame_.hintAfter(2s, kAtRoomMirror);
  frame_.onTap(roomMirror_, [this] { frame_.advance(kOpenMirror); });
}

void Mirror::open() {
  view_.open();
  // comeInOn() both starts the tools and gives the wait, so the spraying step comes when they have
  // had their time.
  frame_.advance(kSprayMirror, washing_.comeInOn(panel_));
}

void Mirror::sprayDrops() {
  const auto allWet = [this] {
    scene_.LevelComplete();
    frame_.advance(kWipeMirror, 0s);
  };
  // The wall gives these same tools grips of its own, so the mirror has to set its grip before
  // arming the spray. The same goes for the towel in wipe().
  washing_.spray.grip = kSprayGrip;
  washing_.spray.ArmingStep();
  spray(washing_.spray, {.code = kSprayMirror, .spots = MirrorDrops, .done = allWet});
}

void Mirror::wipe() {
  washing_.towel.grip = kTowelGrip;
  washing_.towel.ArmingStep();
  // The dirt takes the rubbing, and the drops left by the spray fade down along with it.
  rub(washing_.towel, {.code = kWipeMirror,
                       .surface = &dirt_,
                       .fadeDown = spritesOf(MirrorDrops),
                       .hint = kWiping,
                       .sparkles = {kWipedSparkle},
                       .done = frame_.thenAdvance(kBringGlue, 0.5s)});
}

void Mirror::bringGlue() {
  washing_.leave();
  // The pieces come in with the tube and on the same timing, so the tube's wait alone serves for
  // all three. They are not armed until placeGlass().
  for (Tool& glass : GlassPieces) glass.moveIn(kToolMove, 0.5s);
  frame_.advance(kSetTube, tube_.moveIn(kToolMove, 0.5s));
}

// The hand itself is the target.
void Mirror::setTube() {
  tube_.ArmingStep();
  DragToTarget(tube_, {.code = kSetTube,
                       .target = &frame_.hand.sprite(),
                       .restsAt = kCracks[kUpper].tubeAt,
                       .hint = kWhereTheTubeGoes,
                       .arrived = frame_.thenAdvance(kGlueUpperCrack, 0.5s)});
}

void Mirror::awaitGlueTap(Crack crack, int nextStep) {
  frame_.HandMoveCall(kCracks[crack].atTube);
  // The trace starts when the tube is tapped, not when the step begins, and its length becomes the
  // wait before the next step.
  frame_.onTap(tube_.sprite(),
               [this, crack, nextStep] { frame_.advance(nextStep, GlueTrace(crack)); });
}

// The tube draws both strokes, and goes on from the upper crack to the lower. Tells how long it
// takes.
Seconds Mirror::GlueTrace(Crack crack) {
  std::vector<Action> path;
  for (std::size_t i = 0; const Stroke& stroke : kCracks[crack].strokes) {
    // Each mark waits for the strokes before it: the first fades in from 0s to 0.5s, the second
    // from 0.5s to 1s, in time with the tube's moves.
    glueMarks_[crack][i]->run(delay(i * kStrokeTime), fadeTo(kStrokeTime, kOpaque));
    path.push_back(moveTo(kStrokeTime, scene_.at(stroke.tubeTo)));
    ++i;
  }
  // The upper trace lasts 0.5 + 0.5 + 0.5 + 1 = 2.5s, the lower only its two strokes, 1s. The tube
  // must end at the lower crack's tubeAt, because the next hint points there.
  if (crack == kUpper) {
    path.push_back(sequence(delay(0.5s), moveTo(1s, scene_.at(kCracks[kLower].tubeAt))));
  }
  const Action trace = sequence(std::move(path));
  tube_.sprite().run(trace);
  return Seconds{trace.duration()};
}

void Mirror::takeTubeBack() {
  // The tube goes back to its closed picture and drops from z 62 to 40 before it slides home.
  tube_.sprite().setPicture(kGlueTube.panel.picture);
  tube_.sprite().setZ(kGlueTube.panel.z);
  frame_.advance(kPlaceUpperGlass, tube_.moveIn(0.5s, 0.5s) + 0.5s);
}

void Mirror::placeGlass(Crack crack, int nextStep) {
  const Uniform hole = kCracks[crack].hole;
  // Runs once the piece has arrived, after placeGlass() has returned, so it holds copies of the
  // crack, the hole and the next step.
  const auto setIn = [this, crack, hole, nextStep] {
    frame_.ParticalCleanStars({hole});
    // These fades take 0.5s and the next step waits 1s, so the upper crack has cleared before the
    // lower piece can be placed.
    for (Sprite* mark : glueMarks_[crack]) mark->run(fadeTo(0.5s, 0));
    crackLines_[crack]->run(fadeTo(0.5s, 0));
    if (crack == kLower) showMended();  // The lower piece goes in last.
    frame_.advance(nextStep, 1s);
  };
  GlassPieces[crack].ArmingStep();
  // One method serves both pieces, so the code is the current step: 222 for the upper glass and
  // 223 for the lower.
  DragToTarget(GlassPieces[crack], {.code = frame_.step(),
                                    .target = &frame_.addTarget(hole, kHoleTargetScale),
                                    .restsAt = hole,
                                    .arrived = setIn});
}

// The pieces' edges, the last lines and the glue under them go too: the glass is one again, and
// shines. The glue's fading goes on out of sight.
void Mirror::showMended() {
  // The whole mirror takes over the sprite that showed the broken one, so everything that lay on
  // it has to be hidden at the same moment.
  mirror_.setPicture(kMendedMirror);
  for (const Tool& glass : GlassPieces) glass.sprite().hide();
  for (Sprite* lines : crackLines_) lines->hide();
  for (const auto& marks : glueMarks_) {
    for (Sprite* mark : marks) mark->hide();
  }
}

void Mirror::sendToolsAway() {
  // Only the panel and the tube are left to go: the washing tools left in bringGlue(), and the
  // glass is hidden by now.
  panel_.moveOut(kToolMove);
  frame_.advance(kMirrorMended, tube_.moveOut(kToolMove));
}

void Mirror::close() {
  view_.close();
  for (const Tool& glass : GlassPieces) glass.sprite().hide();
  // The small mirror is changed as the close-up closes, so the room shows the repair.
  roomMirror_.setPicture(kMendedRoomMirror);
  scene_.after(0s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::bathroom
