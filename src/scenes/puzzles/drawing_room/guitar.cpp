/*
 * Repairs the guitar in seven steps, from opening the close-up to the return to the room. The
 * methods follow one another by handing the next step to frame_: rubbing and welding do so through
 * the callback from retire(), the buttons through buttonLanded(), the final tap through makeNew().
 * The buttons have no separate progress record: their opacity tells which have been sent. The last
 * step, kBackInRoom, also wakes the flower pot.
 */
#include "scenes/puzzles/drawing_room/guitar.h"

#include <algorithm>

#include "scenes/kit/motions.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/mechanics/repair/tap_in_order.h"
#include "scenes/puzzles/drawing_room/panel.h"
#include "scenes/puzzles/drawing_room/steps.h"

namespace sparkle::repair::drawing_room {
namespace {

enum Code { kTowelHeld = 2, kWelderHeld = 3 };

constexpr Prop kRoomGuitar{
    .picture = "Gitar_Broken.png", .at = Stretched{73, 238}, .scale = 0.6f, .z = 1};
// Built hidden, in the same view as the broken guitar; makeNew() swaps the two.
constexpr Prop kRepaired{
    .picture = "Guiter2.png", .at = Uniform{374, 328}, .scale = 0.6f, .z = 31, .visible = false};
constexpr Prop kBroken{
    .picture = "Guiter_Broken.png", .at = Uniform{450, 280}, .scale = 0.6f, .z = 31};
constexpr Prop kDirt{.picture = "GuitarDirt.png", .at = Uniform{366, 164}, .scale = 0.6f, .z = 32};
constexpr Prop kLongCrack{
    .picture = "Creck_01.png", .at = Uniform{424, 116}, .scale = 0.6f, .z = 32};
constexpr Prop kShortCrack{
    .picture = "Creck_02.png", .at = Uniform{330, 234}, .scale = 0.6f, .z = 32};

// The hand keeps to the guitar's rule, so that it points at it in any window.
constexpr Hint kOnDirt = pointDown(Uniform{380, 345});
constexpr Uniform kDirtSparkle{378, 170};
constexpr Uniform kHeadSparkle{596, 480};
constexpr Hint kOnGuitar = pointDown(Uniform{380, 410});
constexpr Uniform kTapArea{376, 300};
constexpr float kTapAreaScale = 1.2f;
constexpr Uniform kGuitarSparkle{376, 296};

constexpr Prop kPanel = panelOf(0.6f);
constexpr int kPanelZ = 35;
constexpr int kHeldZ = 50;
// A tool keeps this size once its work is done.
constexpr float kHeldScale = 0.6f;

constexpr ToolSpec kTowel{
    .panel = {.picture = "Towel.png", .at = Uniform{975, 455}, .scale = 0.5f, .z = kPanelZ},
    .parking = kFarToTheRight,
    .grip = {.scale = kHeldScale, .z = kHeldZ},
    .pulse = {.first = 0.6f, .second = 0.5f}};

// Takes the common welder and changes its parking, held size and held depth, all at compile time.
// The parking is an offset with a y of 10, which sendToolsAway() does not use.
constexpr ToolSpec kWelder = [] {
  ToolSpec welder = welderAt(Uniform{1000, 290}, kPanelZ);
  welder.parking = {kFarToTheRight.x, 10};
  welder.grip.scale = kHeldScale;
  welder.grip.z = kHeldZ;
  return welder;
}();

struct Button {
  Uniform slot;
  Uniform TuningPeg;
};
// A button has the same index here and in TuningButtons, and sendToPeg() finds the peg by it.
constexpr Button kButtons[] = {
    {.slot = {960, 220}, .TuningPeg = {634.0013f, 504.0023f}},
    {.slot = {940, 150}, .TuningPeg = {622.0013f, 482.0023f}},
    {.slot = {1015, 220}, .TuningPeg = {612.0012f, 464.0022f}},
    {.slot = {995, 150}, .TuningPeg = {602.0012f, 446.0021f}},
};
constexpr float kOnPegScale = 0.4f;
// A button's opacity from its tap on.
constexpr int kSentToPeg = 250;

constexpr ToolSpec buttonAt(Uniform slot) {
  return {.panel = {.picture = "GuirtarButton.png", .at = slot, .z = kPanelZ},
          .parking = kFarToTheRight,
          .pulse = {.first = 1.1f, .second = 1}};
}

// The cracks' markers.
constexpr Vec2 kInLongCrack{81, 108};
constexpr Vec2 kInShortCrack{38, 53};
constexpr float kMarkerScale = 1.5f;
constexpr float kMarkerPeak = 1.7f;

constexpr std::string_view kMendedRoomGuitar = "Guiter.png";

}  // namespace

// view_ has to be declared before the guitar pictures and the cracks, because addCrack() already
// adds to it while the members are being built.
Guitar::Guitar(RepairFrame& frame)
    : RepairTask(frame),
      RoomGuitar(scene_.add(kRoomGuitar)),
      GuitarPanel(scene_, kPanel, kFarToTheRight),
      view_(scene_, "GuitarBG.png"),
      RepairedGuitar(view_.add(kRepaired)),
      BrokenGuitar(view_.add(kBroken)),
      GuitarDirt(view_.add(kDirt)),
      GuitarCracks{addCrack(kLongCrack, kInLongCrack), addCrack(kShortCrack, kInShortCrack)},
      towel_(frame, kTowel),
      welder_(frame, kWelder) {
  scene_.preload(kMendedRoomGuitar);
  for (const Button& button : kButtons) TuningButtons.emplace_back(frame, buttonAt(button.slot));
}

Spot Guitar::addCrack(const Prop& crack, Vec2 hintAt) {
  Sprite& sprite = view_.add(crack);
  // The marker is attached to the crack, so its position is measured within the crack's picture,
  // not in the window. It is built hidden, and its pulse is set going at once.
  Sprite& CrackHint = scene_.addTo(
      sprite,
      {.picture = kRingPicture, .at = hintAt, .scale = kMarkerScale, .z = 1, .visible = false});
  CrackHint.run(pulse(0.2s, kMarkerPeak, kMarkerScale));
  return {.sprite = &sprite, .marker = &CrackHint};
}

// Makes the callback that ends a tool's work. It keeps a reference to the tool, so the tool has to
// outlive it, as the members towel_ and welder_ do.
Callback Guitar::retire(Tool& tool, int nextStep) {
  return [this, &tool, nextStep] {
    // The towel thus stays at 0.6 instead of its panel size of 0.5.
    tool.sprite().setScale(scene_.scaled(kHeldScale));
    frame_.proceed(nextStep, 0s);
  };
}

void Guitar::ToolTrue(int step) {
  switch (step) {
    case kOpenGuitar: return open();
    case kWipeGuitar: return wipe();
    case kWeldCracks: return weldCracks();
    case kFitButtons: return offerButtons();
    case kTapGuitar: return awaitTap();
    case kToolsLeave: return sendToolsAway();
    case kBackInRoom: return close();
  }
}

void Guitar::open() {
  view_.open();
  bringPanel(frame_, GuitarPanel);
  // The towel, the welder and the buttons are given 0.75s, 1s and 1.25s in turn; the result of the
  // last slide times the next step.
  towel_.ToolPanelSlide(0.75s);
  welder_.ToolPanelSlide(1s);
  frame_.advance(kWipeGuitar, slideInOneByOne(TuningButtons, 1.25s, 0s));
}

void Guitar::wipe() {
  towel_.ArmingStep();
  rub(towel_, {.code = kTowelHeld,
               .surface = &GuitarDirt,
               .hint = kOnDirt,
               .sparkles = {kDirtSparkle},
               .done = retire(towel_, kWeldCracks)});
}

void Guitar::weldCracks() {
  welder_.IdlePulse();
  weld(welder_,
       {.code = kWelderHeld, .cracks = GuitarCracks, .done = retire(welder_, kFitButtons)});
}

void Guitar::offerButtons() {
  for (std::size_t i = 0; i < TuningButtons.size(); ++i) {
    TuningButtons[i].IdlePulse();
    // The index is captured by value, so each handler keeps its own button.
    frame_.onTap(TuningButtons[i].sprite(), [this, i] { sendToPeg(i); });
  }
}

void Guitar::sendToPeg(std::size_t button) {
  // No other button can be tapped during the flight. At most one is in the air, so although the
  // mark is set at the tap, buttonLanded() can read it as a button on its peg.
  scene_.TouchEnable(false);
  TuningButtons[button].sprite().setOpacity(kSentToPeg);
  const Seconds landing = flyTo(TuningButtons[button], kButtons[button].TuningPeg, kOnPegScale);
  scene_.after(landing, [this] { buttonLanded(); });
}

void Guitar::buttonLanded() {
  scene_.TouchEnable(true);
  const auto isOnPeg = [](const Tool& button) { return button.sprite().opacity() == kSentToPeg; };
  // With three of the four sent, one opacity still differs and the method returns, leaving the
  // touches on for the last button.
  if (!std::ranges::all_of(TuningButtons, isOnPeg)) return;
  frame_.ParticalCleanStars({kHeadSparkle});
  frame_.proceed(kTapGuitar, 1.5s);
}

void Guitar::awaitTap() {
  showHint(scene_, frame_.hand, kOnGuitar);
  // The tap is taken by a target of its own laid over the guitar, not by the guitar's sprite.
  frame_.onTap(frame_.addTarget(kTapArea, kTapAreaScale), [this] { makeNew(); });
}

void Guitar::makeNew() {
  // The buttons are sprites of their own, so they have to go along with the broken guitar when the
  // repaired picture appears.
  for (const Tool& button : TuningButtons) button.sprite().hide();
  BrokenGuitar.hide();
  RepairedGuitar.show();
  // The finished guitar earns its praise twice.
  const auto praise = [this] { frame_.ParticalCleanStars({kGuitarSparkle}); };
  praise();
  // The second burst goes through the scene's timer, apart from the first.
  scene_.after(0s, praise);
  frame_.advance(kToolsLeave, 1s);
}

void Guitar::sendToolsAway() {
  GuitarPanel.moveOut(0.5s);
  towel_.moveOut(0.5s);
  // The welder leaves by kFarToTheRight from its panel slot, not by its own parking offset. Its
  // time plus one second is what the return to the room waits for.
  frame_.advance(kBackInRoom, welder_.moveOutTo(kWelder.panel.at + kFarToTheRight, 0.5s) + 1s);
}

void Guitar::close() {
  view_.close();
  RoomGuitar.setPicture(kMendedRoomGuitar);
  // Called at once, with no wait for the view. The flower pot answers the same step, so its tap
  // may come during the celebration.
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::drawing_room
