/*
 * Leads the child through mending a chair: a tap opens a close-up, the chair is sprayed and wiped,
 * four nails are set and hammered in, and the tools leave. ToolTrue() starts the work of a step
 * from its number, and each piece of work ends by telling the frame which step comes next, at once
 * or after a slide. The corners in kCorners and the sprites in joints_ share one index, so the
 * nail set at a corner is later hammered there. The chair in the room keeps its broken picture
 * until the close-up shuts.
 */
#include "scenes/washing/pool/chair_nailing.h"

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/washing/pool/steps.h"

namespace sparkle::pool {
namespace {

using namespace repair;

constexpr Prop kBrokenChair{
    .picture = "chair_2.png", .at = Stretched{115, 500}, .scale = 0.6f, .z = 1};
constexpr Hint kAtChair = pointUp(Stretched{123, 418});

// ---- In the close-up ----
// Everything here is laid out evenly, the hand too, so that it points where it should on any
// screen.

constexpr Prop kBigChair{
    .picture = "BigChair.png", .at = Uniform{405, 264}, .scale = 0.5f, .z = 31};
constexpr Prop kDirt{.picture = "ChairDirt.png", .at = Uniform{408, 294}, .scale = 0.5f, .z = 32};
constexpr Hint kWiping = sweep(Uniform{276, 500}, 560, 0.5s);
constexpr Stretched kWipedSparkle{416, 392};
constexpr Uniform kDrops[] = {{420, 450}, {340, 290}, {485, 290}};
constexpr ChildProp kDropMarker{.picture = kRingPicture, .at = {42, 41}, .z = 1, .visible = false};
// One design for four nails, parked and hidden. A nail's real place comes from its corner when it
// is handed out.
constexpr Prop kNail{
    .picture = "Nail_1.png", .at = kParkSpot, .scale = 0.5f, .z = 35, .visible = false};

// One place to be mended. The hammer's point goes with the nail's, 174 to its right and 2 below:
// the first nail is at {256, 448} and its hammer at {430, 446}. Move one and the other must
// follow.
struct Corner {
  std::string_view picture;
  Uniform crack;
  Uniform nail;
  Uniform hammer;
  // Over the hammer's handle, low enough to keep the whole hand in sight.
  Uniform hand;
};

// In the order of nailing: along the upper pair from left to right, then back along the lower
// pair.
constexpr Corner kCorners[] = {
    {"ChairCreck_1.png", {260, 390}, {256, 448}, {430, 446}, {405, 563}},
    {"ChairCreck_2.png", {562, 390}, {562, 444}, {736, 442}, {710, 559}},
    {"ChairCreck_1.png", {584, 212}, {582, 270}, {756, 268}, {720, 385}},
    {"ChairCreck_2.png", {236, 212}, {236, 266}, {410, 264}, {380, 385}},
};

// ---- The tools ----

// The panel comes from where the tiles' close-up had it.
constexpr Vec2 kPanelStart{35, 0};
constexpr int kWorkingZ = 40;
constexpr Uniform kSpraySlot{1000, 410};
constexpr Grip kSprayGrip{.tip = Tip{.offset = {45, 85}, .scale = 0.25f}};

constexpr ToolSpec kTowel{
    .panel = {.picture = "Towel.png", .at = Uniform{1000, 220}, .scale = 0.6f, .z = 32},
    .parking = kFarToTheRight,
    .grip = {.z = kWorkingZ, .tip = Tip{.hasSuds = true}},
    .pulse = kSwelling,
};

// The nails and the hammer come from so far away that they seem to pop into the panel.
constexpr Vec2 kFarAway{19000, 19600};
// The box is this large until it starts to pulse.
constexpr float kArrivingBoxScale = 1;

// The box with none of its nails taken out, then with one, and so on.
constexpr std::string_view kNailBoxes[] = {"NailThumb_1.png", "NailThumb_2.png", "NailThumb_3.png",
                                           "NailThumb_4.png", "NailThumb_5.png"};
// The box itself stays in the panel while a nail is taken from it, so its picture has to change to
// show one nail fewer.
constexpr ToolSpec kNailBox{
    .panel = {.picture = kNailBoxes[0], .at = Uniform{1000, 420}, .scale = 0.6f, .z = 50},
    .parking = kFarAway,
    .grip = {.offset = {0, -50}, .tip = Tip{.offset = {0, -110}, .scale = 0.2f}},
    .pulse = kSwelling,
    .staysInPanel = true,
};

// Has a second prop for the blows. Its anchor is near a corner of the picture, so the hammer turns
// about that end and not about its middle.
constexpr ToolSpec kHammer{
    .panel = {.picture = "Hammer.png", .at = Uniform{1000, 220}, .scale = 0.6f, .z = 50},
    .parking = kFarAway,
    .pulse = kShrinking,
    .inUse = Prop{.picture = "HammerUse.png",
                  .at = Uniform{1000, 210},
                  .scale = 0.6f,
                  .z = 35,
                  .anchor = {0.9f, 0.1f}},
};
constexpr std::string_view kSinkingNail[] = {"Nail_1.png", "Nail_2.png", "Nail_3.png", "Nail_4.png",
                                             "Nail_5.png"};
// As many angles as there are pictures of the sinking nail; the hammer is given both lists, so
// keep their lengths equal.
constexpr float kBlows[] = {-10, -17, -30, -45, -50};

// The box and the hammer leave for these spots and not for their own parking, which is so far off
// that a slide there would look like a jump.
constexpr Uniform kNailBoxGone{1900, 410};
constexpr Uniform kHammerGone{1900, 220};
constexpr Uniform kPanelGone{1900, 328};

constexpr std::string_view kMendedRoomChair = "chair_1.png";

}  // namespace

// view_ has to be built before the dirt, the drops and the joints, which are placed in it.
ChairNailing::ChairNailing(RepairFrame& frame)
    : RepairTask(frame),
      chair_(scene_.add(kBrokenChair)),
      view_(scene_, "ChairBG.png"),
      dirt_(view_.add(kDirt)),
      drops_(addDrops()),
      joints_(addJoints()),
      panel_(scene_, panelAt(kSpraySlot.x), kPanelStart),
      spray_(frame, kSpraySlot, kWorkingZ, kSprayGrip, kFarToTheRight, kSwelling),
      towel_(frame, kTowel),
      nailBox_(frame, kNailBox),
      hammer_(frame, kHammer, {.fastenerFrames = kSinkingNail, .swing = kBlows}) {
  // Asked for now because the chair changes to it only at the very end.
  scene_.preload(kMendedRoomChair);
  view_.add(kBigChair);
}

// Pairs each drop with a hidden ring that is its child. The drops start transparent; sprayChair()
// works on them and wipeChair() fades them with the dirt.
std::vector<Spot> ChairNailing::addDrops() {
  std::vector<Spot> drops;
  for (const Uniform point : kDrops) {
    Sprite& drop = view_.add({.picture = "WaterDrop.png", .at = point, .z = 33, .opacity = 0});
    drops.push_back({&drop, &scene_.addTo(drop, kDropMarker)});
  }
  return drops;
}

// Makes one joint for each corner, in the same order, as the later steps look both up by one
// number. The nail at z 35 covers the ring at 34 and the crack at 33.
std::vector<ChairNailing::Joint> ChairNailing::addJoints() {
  std::vector<Joint> joints;
  for (const Corner& corner : kCorners) {
    const Prop crack{.picture = corner.picture, .at = corner.crack, .scale = 0.5f, .z = 33};
    const Prop mark{
        .picture = kRingPicture, .at = corner.crack, .scale = 0.6f, .z = 34, .visible = false};
    joints.push_back({&view_.add(crack), &view_.add(mark), &view_.add(kNail)});
  }
  return joints;
}

// The steps for setting and for hammering are two runs of consecutive numbers, and the distance
// from the start of a run is the nail's index: kSetFirstNail + 2 offers nail 2. Each run must be
// no longer than the four corners. A step that matches nothing here is ignored.
void ChairNailing::ToolTrue(int step) {
  if (step >= kSetFirstNail && step < kTakeHammer) offerNail(step - kSetFirstNail);
  if (step >= kHammerFirstNail && step < kAllHammered) offerHammerAt(step - kHammerFirstNail);
  switch (step) {
    case kTapChair: return awaitTap();
    case kSprayChair: return sprayChair();
    case kWipeChair: return wipeChair();
    case kNailsComeIn: return bringNails();
    case kTakeHammer: return hammer_.offerFromPanel();
    case kAllHammered: return putToolsAway();
  }
}

void ChairNailing::awaitTap() {
  frame_.hintAfter(0.5s, kAtChair);
  frame_.onTap(chair_, [this] { openChairView(); });
}

void ChairNailing::openChairView() {
  view_.open();
  spray_.moveIn(kSlide, kBeforeSlide);
  towel_.moveIn(kSlide, kBeforeSlide);
  // The spray, the towel and the panel slide with the same timing, so the panel's time serves for
  // them all before spraying begins.
  frame_.advance(kSprayChair, panel_.moveIn(kSlide, kBeforeSlide));
}

void ChairNailing::sprayChair() {
  spray_.ArmingStep();
  spray(spray_,
        {.code = kSprayChair, .spots = drops_, .done = [this] { frame_.proceed(kWipeChair, 0s); }});
}

void ChairNailing::wipeChair() {
  towel_.ArmingStep();
  rub(towel_, {.code = kWipeChair,
               .surface = &dirt_,
               .fadeDown = spritesOf(drops_),
               .hint = kWiping,
               .sparkles = {kWipedSparkle},
               .stars = kGreenStars,
               .done = frame_.thenAdvance(kNailsComeIn, 0s)});
}

void ChairNailing::bringNails() {
  spray_.moveOut(kSlide, kBeforeSlide);
  // The spray leaves with the same timing, so this one time tells when both are gone. The nail box
  // and the hammer wait for it, as they take the same side of the screen.
  const Seconds toolsGone = towel_.moveOut(kSlide, kBeforeSlide);
  // Set before the box moves in, as its panel size is 0.6 and it should arrive larger.
  nailBox_.sprite().setScale(scene_.scaled(kArrivingBoxScale));
  nailBox_.moveIn(kSlide, toolsGone);
  frame_.advance(kSetFirstNail, hammer_.moveIn(kSlide, toolsGone) + 0.5s);
}

void ChairNailing::offerNail(int nail) {
  nailBox_.ArmingStep();
  handOut(nailBox_,
          {.item = joints_[nail].nail,
           .mark = joints_[nail].mark,
           .thumbWithout = kNailBoxes[nail + 1],
           .restsAt = kCorners[nail].nail},
          {.code = frame_.step(), .arrived = [this] { frame_.proceed(frame_.step() + 1); }});
}

// Goes by the index used in offerNail(), so the hammer strikes a nail that is already in place at
// this corner.
void ChairNailing::offerHammerAt(int nail) {
  hammer_.offerAt({.sprite = joints_[nail].nail,
                   .toolAt = kCorners[nail].hammer,
                   .travel = 0.5s,
                   .hint = pointDown(kCorners[nail].hand),
                   .hole = joints_[nail].crack});
}

void ChairNailing::putToolsAway() {
  frame_.enter(kDrain);
  hammer_.IdlePulse();
  // The box, the hammer and the panel wait until the hammer is back in the panel, and then leave
  // together.
  const Seconds pause = hammer_.goBack() + kBeforeSlide;
  nailBox_.moveOutTo(kNailBoxGone, kSlide, pause);
  hammer_.moveOutTo(kHammerGone, kSlide, pause);
  const Seconds panelGone = panel_.moveOutTo(kPanelGone, kSlide, pause);
  scene_.after(panelGone + 0.5s, [this] { closeChairView(); });
}

void ChairNailing::closeChairView() {
  view_.close();
  // Changed as the close-up shuts, so the child comes back to a mended chair in the room.
  chair_.setPicture(kMendedRoomChair);
  scene_.LevelComplete();
  frame_.proceed(kDrain, 1s);
}

}  // namespace sparkle::pool
