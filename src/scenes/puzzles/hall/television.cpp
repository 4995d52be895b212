/*
 * Plays steps 1 to 19 of the hall on a close-up of the television. ToolTrue() maps a step to a
 * method, and plugs and screws share fit(), which is told the thumb, the fitting and the step that
 * follows. One sprite, screen_, serves throughout, and its picture changes from cracked to opened
 * to mended. close() then asks for step 20, which has no case here and starts the speaker.
 */
#include "scenes/puzzles/hall/television.h"

#include "scenes/puzzles/hall/steps.h"

namespace sparkle::repair::hall {
namespace {

constexpr Prop kRoomTelevision = onBackground("Broken_TV.png", {926, 426});
constexpr Prop kWorkbench{
    .picture = "TvPopup.png", .at = Uniform{448, 310}, .scale = 0.6f, .z = 31};
constexpr Prop kScreen{.picture = "Creck_TV.png", .at = Uniform{446, 292}, .scale = 0.6f, .z = 32};
constexpr Hint kOnScreen = pointDown(Uniform{424, 574});

// A thumb stays in the panel, and what it hands out is carried above the finger.
constexpr ToolSpec thumbAt(std::string_view picture, Uniform slot) {
  // The picture and its tip are lifted by the same 50 units, so the tip stays with what the player
  // sees rather than under the finger.
  constexpr Vec2 kAboveFinger{0, 50};
  return {
      .panel = {.picture = picture, .at = slot, .scale = 0.6f, .z = 35},
      .grip = {.z = 40, .offset = kAboveFinger, .tip = Tip{.offset = kAboveFinger, .scale = 0.7f}},
      .staysInPanel = true};
}
constexpr ToolSpec kCableThumb = thumbAt("PortThumb.png", {1000, 470});
constexpr ToolSpec kNutThumb = thumbAt("Nuts_1.png", {1000, 350});

constexpr Uniform kScrewdriverSlot{1000, 200};
constexpr ToolSpec kScrewdriver{
    .panel = {.picture = "Screw_Driver.png", .at = kScrewdriverSlot, .scale = 0.6f, .z = 35},
    .inUse =
        Prop{.picture = "Scruw_Driver_01.png", .at = kScrewdriverSlot, .scale = 0.7f, .z = 41}};

constexpr std::string_view kScrewFrames[] = {"Scruw_02.png", "Scruw_01.png"};
constexpr std::string_view kScrewdriverFrames[] = {"Scruw_Driver_02.png", "Scruw_Driver_01.png"};
// Two frames of 0.2 s make a round of 0.4 s. Both lists have the same length and end on the
// picture their sprite starts with, so a full round leaves screw and screwdriver looking as
// before.
constexpr TapAnimation kTurning{.fastenerFrames = kScrewFrames,
                                .toolFrames = kScrewdriverFrames,
                                .perFrame = 0.2s,
                                .loops = true,
                                .sound = "Freezerrunning.mp3",
                                .soundCount = 3};

constexpr Uniform kSockets[] = {{624, 290}, {660, 290}};
constexpr Uniform kScrewHoles[] = {{636, 450}, {636, 341}};

struct OverScrew {
  Uniform screwdriver;
  Uniform hand;
};
// One entry for each of kScrewHoles, in the same order. For the hole at {636, 450} the screwdriver
// goes to x - 42, y + 36, and the hand a further 20 and 76 on.
constexpr OverScrew kOverScrews[] = {{{594, 486}, {614, 562}}, {{594, 378}, {614, 456}}};

constexpr std::string_view kOpenedPicture = "TV_Under_Part.png";
constexpr std::string_view kMendedPicture = "RepairedTV.png";

constexpr std::string_view kMendedRoomTelevision = "Ready_TV.png";

}  // namespace

Television::Television(RepairFrame& frame)
    : RepairTask(frame),
      roomTelevision_(scene_.add(kRoomTelevision)),
      panel_(scene_, kToolPanel),
      view_(scene_, "SpeakerBG.png", {kWorkbench}),
      screen_(view_.add(kScreen)),
      plugs_{addFitting("PinUse.png", kCableThumb, "PortThumb2.png", kSockets[0]),
             addFitting("PinUse.png", kCableThumb, "PortThumb3.png", kSockets[1])},
      screws_{addFitting("Scruw_01.png", kNutThumb, "Nuts_2.png", kScrewHoles[0]),
              addFitting("Scruw_01.png", kNutThumb, "Nuts_3.png", kScrewHoles[1])},
      cableThumb_(frame, kCableThumb),
      nutThumb_(frame, kNutThumb),
      screwdriver_(frame, kScrewdriver, kTurning) {
  scene_.preload(kOpenedPicture);
  scene_.preload(kMendedPicture);
  scene_.preload(kMendedRoomTelevision);
}

// Runs while plugs_ and screws_ are being built, before the tools declared after them exist, so it
// takes the thumb's spec and must not touch the tools. The item copies the thumb's panel prop: a
// plug starts hidden in the cable slot {1000, 470} at scale 0.6, and its ring waits hidden at the
// socket.
Handout Television::addFitting(std::string_view picture, const ToolSpec& thumb,
                               std::string_view thumbWithout, Uniform place) {
  Prop item = thumb.panel;
  item.picture = picture;
  item.visible = false;
  const Prop mark{.picture = kRingPicture, .at = place, .scale = 0.8f, .z = 36, .visible = false};
  return {.item = &scene_.add(item),
          .mark = &scene_.add(mark),
          .thumbWithout = thumbWithout,
          .restsAt = place};
}

void Television::ToolTrue(int step) {
  switch (step) {
    case kOpenTelevision: return open();
    case kBringTools: return bringTools();
    case kTakeScreenOff: return takeScreenOff();
    case kFirstPlug: return fit(cableThumb_, plugs_[0], kSecondPlug);
    case kSecondPlug: return fit(cableThumb_, plugs_[1], kFirstScrew);
    case kFirstScrew: return fit(nutThumb_, screws_[0], kSecondScrew);
    case kSecondScrew: return fit(nutThumb_, screws_[1], kTakeScrewdriver);
    case kTakeScrewdriver: return screwdriver_.offerFromPanel();
    case kTurnFirstScrew: return turnScrew(0);
    case kTurnSecondScrew: return turnScrew(1);
    case kScrewsTight:
      // The time from goBack() delays sendToolsAway(), so the screwdriver can return before it
      // leaves with the panel.
      return frame_.inStepAfter(screwdriver_.goBack(), [this] { sendToolsAway(); });
    case kPutScreenOn: return putScreenOn();
    case kTelevisionMended: return close();
  }
}

void Television::open() {
  view_.open();
  frame_.advance(kBringTools, 0.5s);
}

void Television::bringTools() {
  frame_.advance(kTakeScreenOff,
                 slideInWithPanel(frame_, panel_, {cableThumb_, nutThumb_, screwdriver_}));
}

void Television::takeScreenOff() {
  frame_.HandMoveCall(kOnScreen);
  frame_.onTap(screen_, [this] {
    screen_.setPicture(kOpenedPicture);
    frame_.advance(kFirstPlug, 0.5s);
  });
}

void Television::fit(Tool& thumb, const Handout& fitting, int nextStep) {
  thumb.ArmingStep();
  // Runs after fit() has returned, so it keeps its own copies of the place and the next step. At
  // step 4 the plug goes to {624, 290}, and its arrival leads to step 5, where the same thumb is
  // armed for {660, 290}.
  const auto fitted = [this, place = fitting.restsAt, nextStep] {
    frame_.proceed(nextStep);
    frame_.ParticalCleanStars({place});
  };
  handOut(thumb, fitting, {.code = frame_.step(), .arrived = fitted});
}

void Television::turnScrew(std::size_t screw) {
  screwdriver_.offerAt({.sprite = screws_[screw].item,
                        .toolAt = kOverScrews[screw].screwdriver,
                        .travel = 0.25s,
                        .hint = pointDown(kOverScrews[screw].hand)});
}

// The two thumbs are empty by now, and stay where they are.
void Television::sendToolsAway() {
  panel_.moveOut(0.5s, 0.5s);
  frame_.advance(kPutScreenOn, screwdriver_.moveOut(0.5s, 0.5s));
}

void Television::putScreenOn() {
  frame_.HandMoveCall(kOnScreen);
  frame_.onTap(screen_, [this] {
    screen_.setPicture(kMendedPicture);
    // The mended picture stays on the screen's layer, 32, below the fittings, so plugs and screws
    // left visible would lie on top of it.
    for (const Handout& plug : plugs_) plug.item->hide();
    for (const Handout& screw : screws_) screw.item->hide();
    frame_.advance(kTelevisionMended, 1s);
  });
}

void Television::close() {
  view_.close();
  roomTelevision_.setPicture(kMendedRoomTelevision);
  scene_.LevelComplete();
  frame_.advance(kTapSpeaker, 2s);
}

}  // namespace sparkle::repair::hall
