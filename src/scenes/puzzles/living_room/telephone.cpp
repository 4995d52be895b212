/*
 * Plays the telephone's repair in a close-up: the dirt is rubbed off, the crack is glued, and five
 * keys are tapped back onto the dial. ToolTrue starts the work of a step, and callbacks given to
 * the rubbing, the drag and the glue drop carry the flow on when the player has done a part. One
 * tool panel serves twice, first for towel and glue and then for the keys, so it has to leave and
 * return in between.
 */
#include "scenes/puzzles/living_room/telephone.h"

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/mechanics/repair/tap_in_order.h"
#include "scenes/puzzles/living_room/steps.h"

namespace sparkle::repair::living_room {
namespace {

constexpr Prop kRoomPhone{
    .picture = "Dirt_Phone.png", .at = Stretched{287, 384}, .scale = 0.6f, .z = 4};

constexpr Uniform kPhoneCentre{525, 300};
// The layers share one centre and scale, so they stack as a single picture and differ only in
// depth. The dirt at 34 lies over the crack at 33, which in turn lies over the speaker at 32 and
// the body at 31.
constexpr Prop layer(std::string_view picture, int z) {
  return {.picture = picture, .at = kPhoneCentre, .scale = 0.5f, .z = z};
}
constexpr Prop BigPhone = layer("BigPhone.png", 31);
constexpr Prop kSpeaker = layer("TeleSpeaker_1.png", 32);
constexpr Prop kDirt = layer("BigPhoneDirt.png", 34);
constexpr Prop kCrack{.picture = "Creck.png", .at = Uniform{650, 188}, .scale = 0.5f, .z = 33};
// Scale 0 keeps the mark unseen until DropAnim grows it.
constexpr Prop kGlueMark{
    .picture = "Glue.png", .at = Uniform{644, 186}, .scale = 0, .z = 34, .anchor = {0.45f, 0.55f}};

constexpr Hint kDirtHint{.at = Stretched{534, 475}, .scale = 1.5f};

constexpr Hint kCrackHint{.at = Stretched{654, 308}, .scale = 1.5f};
constexpr Uniform kTubeOverCrack{744, 326};
constexpr Drip kDrip{Uniform{662, 238}, Uniform{642, 198}};

struct NumberKey {
  std::string_view picture;
  Uniform slot;
  Uniform KeySpot;
};
// The constructor fills NumberKeys in this order, and tapKeys uses one index for both lists, so
// the two must stay in step. The slots go down the panel by 100, from y 530 to 130.
constexpr NumberKey kKeys[] = {
    {"BigNumber_1.png", {1000, 530}, {554, 340}}, {"BigNumber_2.png", {1000, 430}, {481, 290}},
    {"BigNumber_3.png", {1000, 330}, {492, 238}}, {"BigNumber_4.png", {1000, 230}, {521, 223}},
    {"BigNumber_5.png", {1000, 130}, {591, 225}},
};
constexpr float kKeyOnDial = 0.2f;

constexpr std::string_view kMendedSpeaker = "TeleSpeaker_2.png";

constexpr std::string_view kMendedRoomPhone = "Phone.png";

}  // namespace

// drop_ is built on tools_.GlueTube and the four part sprites come from view_.add, so the header
// must keep tools_ declared before drop_, and view_ before those sprites.
Telephone::Telephone(RepairFrame& frame)
    : RepairTask(frame),
      RoomPhone(scene_.add(kRoomPhone)),
      view_(scene_, "TelephoneBG.png", {BigPhone}),
      PhoneSpeaker(view_.add(kSpeaker)),
      PhoneCrack(view_.add(kCrack)),
      GlueMark(view_.add(kGlueMark)),
      PhoneDirt(view_.add(kDirt)),
      tools_(frame),
      drop_(tools_.GlueTube) {
  scene_.preload(kMendedRoomPhone);
  scene_.preload(kMendedSpeaker);
  // A deque grows at its end without moving the tools it already holds, so references to them stay
  // valid.
  for (const NumberKey& key : kKeys) {
    NumberKeys.emplace_back(
        frame,
        ToolSpec{.panel = {.picture = key.picture, .at = key.slot, .z = 35}, .pulse = {1.2f, 1}});
  }
}

// Steps 7 to 10 belong to the keys after the first and have no case, because tapKeys sets up all
// five at step 6. kTapPillow also has a case in Pillow::ToolTrue: here it closes the telephone,
// there it starts the wait for a tap.
void Telephone::ToolTrue(int step) {
  switch (step) {
    case kStart: return TeleView();
    case kWipePhone: return wipe();
    case kGlueCrack: return glue();
    case kGlueSets: return sendToolsAway();
    case kTapFirstKey: return tapKeys();
    case kKeysInPlace: return frame_.advance(kPhoneMended, tools_.panel.moveOut(0.5s));
    case kPhoneMended: return celebrate();
    case kTapPillow: return close();
  }
}

void Telephone::TeleView() {
  view_.open();
  frame_.proceed(kWipePhone);
  tools_.comeIn();
}

void Telephone::wipe() {
  rub(tools_.towel, {.code = kWipePhone,
                     .surface = &PhoneDirt,
                     .hint = kDirtHint,
                     .sparkles = {kPhoneCentre},
                     .done = [this] { frame_.proceed(kGlueCrack, 0s); }});
}

// The hand marks the crack, and is itself what the tube has to meet.
void Telephone::glue() {
  tools_.turnToGlue();
  // Since the hand's sprite is the target, moving kCrackHint moves the spot the tube must reach as
  // well as the hint.
  DragToTarget(tools_.GlueTube, {.code = kGlueCrack,
                                 .target = &frame_.hand.sprite(),
                                 .restsAt = kTubeOverCrack,
                                 .hint = kCrackHint,
                                 .arrived = [this] { DropAnim(); }});
}

void Telephone::DropAnim() {
  frame_.enter(kGlueSets);
  // Captures only this, so it can still run after DropAnim has returned. Mark and crack fade over
  // the same half second that the tube is given to go back.
  const auto set = [this] {
    GlueMark.run(fadeTo(0.5s, 0));
    PhoneCrack.run(fadeTo(0.5s, 0));
    frame_.advance(kGlueSets, tools_.GlueTube.moveIn(0.5s));
  };
  // The mark grows from 0 to the crack's own scale, 0.5 put through scene_.scaled.
  drop_.DropAnim(kDrip, {&GlueMark}, set, scaleTo(kGlueTime, scene_.scaled(kCrack.scale)));
}

void Telephone::sendToolsAway() {
  PhoneSpeaker.setPicture(kMendedSpeaker);
  tools_.panel.moveOut(0.5s);
  tools_.towel.moveOut(0.5s);
  // The keys wait for the tube's exit, because bringKeys slides in the same panel that is leaving
  // here.
  scene_.after(tools_.GlueTube.moveOut(0.5s), [this] { bringKeys(); });
}

void Telephone::bringKeys() {
  frame_.clicks(5);
  tools_.panel.ToolPanelSlide();
  // The first tap is awaited only after the time that slideInOneByOne gives for the whole row.
  frame_.advance(kTapFirstKey, slideInOneByOne(NumberKeys, 0.5s));
}

void Telephone::tapKeys() {
  TapInOrder(NumberKeys,
             [this](std::size_t key) { flyTo(NumberKeys[key], kKeys[key].KeySpot, kKeyOnDial); });
}

void Telephone::celebrate() {
  scene_.LevelComplete();
  frame_.advance(kTapPillow, 2s);
}

void Telephone::close() {
  RoomPhone.setPicture(kMendedRoomPhone);
  view_.close();
  // The keys are not among the sprites added to view_, so they are hidden one by one when it
  // closes.
  for (const Tool& key : NumberKeys) key.sprite().hide();
}

}  // namespace sparkle::repair::living_room
