/*
 * Cleans the toilet in a close-up with two sets of three tools. The first set deals with the
 * insects, the dirt and the dark stain; the second brings up foam, scrubs it away and flushes.
 * ToolTrue() starts each step, and the four scrubbings share scrub(), which finds the next step by
 * counting one up. The dark stain is used twice, the second time unseen, as the surface that takes
 * the cleaner's hits.
 */
#include "scenes/puzzles/bathroom/toilet.h"

#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/bathroom/steps.h"
#include "scenes/puzzles/bathroom/washing_tools.h"

namespace sparkle::repair::bathroom {
namespace {

constexpr Prop kRoomToilet{
    .picture = "DirtyToilet.png", .at = Stretched{256, 284}, .scale = PerAxis{0.55f}, .z = 1};
constexpr std::string_view kCleanRoomToilet = "CleanToilet.png";

// ---- The close-up ----

constexpr Uniform kSeatCentre{508, 348};
constexpr Uniform kBowlCentre{510, 250};
constexpr Prop kSeat{.picture = "BigToiletSeat.png", .at = kSeatCentre, .scale = 0.55f, .z = 31};

// Every layer has z 33, so it is the order in which the constructor adds them that stacks them.
// Moving a member in the class changes that order.
constexpr Prop ToiletDirt(std::string_view picture, Uniform at, int opacity = kOpaque) {
  return {.picture = picture, .at = at, .scale = 0.55f, .z = 33, .opacity = opacity};
}

struct Insect {
  std::string_view picture;
  Uniform at;
  // The signs alternate along the list, so neighbours turn opposite ways.
  float firstWiggle;
};
constexpr Insect kInsects[] = {
    {"Bt_UnderDirt_6.png", {498, 360}, 10},  {"Bt_UnderDirt_7.png", {610, 318}, -10},
    {"Bt_UnderDirt_8.png", {588, 206}, 10},  {"Bt_UnderDirt_9.png", {480, 140}, -10},
    {"Bt_UnderDirt_10.png", {410, 256}, 10},
};

constexpr Prop kBowlWater = ToiletDirt("Bt_UnderDirt_1.png", {510, 324});
// Lower than any other z given here, for a sprite that must stay opaque and in place without being
// seen.
constexpr int kBehindBackground = -32;
constexpr Uniform kLidSparkle{506, 546};
constexpr Uniform kBowlSparkle{514, 254};
constexpr Uniform kWaterCleanerOnToilet{510, 420};
constexpr Seconds kFlushTime = 3s;

// ---- Hints ----

constexpr Hint kAtRoomToilet = pointDown(Stretched{266, 466});
constexpr Hint kAtSeat = pointDown(Uniform{500, 510});
// Points round the bowl that the hint passes through, so that it shows a circling rub and not a
// straight one.
constexpr Uniform kRim[] = {{620, 346}, {554, 182}, {440, 210}, {404, 338}};
constexpr Hint kRoundTheBowl{.at = Uniform{502, 378}, .via = kRim};
constexpr Hint kAtBowlWater = pointDown(Uniform{515, 450});
constexpr Hint kAtWaterCleaner = pointRight(Uniform{400, 500});

// ---- Tools ----

constexpr float kTopRow = 480;
constexpr float kMiddleRow = 325;
constexpr float kBottomRow = 170;

constexpr ToolSpec toiletTool(std::string_view picture, float row, Grip grip) {
  // The specs below leave z unset. 50 keeps a held tool above the dirt (33) and the tools in their
  // slots (40).
  grip.z = 50;
  return {.panel = {.picture = picture, .at = Uniform{1000, row}, .scale = 0.6f, .z = 40},
          .grip = grip};
}

constexpr ToolSpec kInsectSpray =
    toiletTool("Bt_insect_Sprey_bottal.png", kTopRow,
               {.picture = "Bt_SpreyUse.png", .tip = Tip{.offset = {75, 90}, .scale = 0.25f}});
constexpr ChildProp kMist{.picture = "Sprey_Ani_3.png", .at = {220, 334}, .z = 1, .visible = false};

constexpr ToolSpec kDirtRemover = toiletTool(
    "Bt_DirtRemover.png", kMiddleRow, {.picture = "Bt_DirtUse.png", .tip = Tip{.hasSuds = true}});

constexpr ToolSpec kDarkRemover = toiletTool("Bt_Dark_Remover.png", kBottomRow,
                                             {.picture = "Bt_DarkUse.png",
                                              .anchor = Vec2{0.85f, 0.85f},
                                              .tip = Tip{.offset = {-70, -140}, .hasSuds = true}});

constexpr ToolSpec kToiletCleaner = toiletTool(
    "ToiletCleaner.png", kTopRow,
    {.picture = "ToiletCleanerUse.png", .tip = Tip{.offset = {-75, 50}, .scale = 0.75f}});

constexpr ToolSpec kLiquidRemover =
    toiletTool("LiquidRemover.png", kMiddleRow,
               {.picture = "LiquidRemoverUse.png",
                .offset = {-20, -60},
                .tip = Tip{.offset = {-20, -130}, .scale = 0.75f, .hasSuds = true}});

constexpr ToolSpec kWaterCleaner = toiletTool("WaterCleaner.png", kBottomRow,
                                              {.picture = "WaterCleanerUse1.png",
                                               .offset = {20, -60},
                                               .tip = Tip{.offset = {20, -130}, .scale = 0.25f}});

}  // namespace

InsectSpray::InsectSpray(RepairFrame& frame)
    : Tool(frame, kInsectSpray), mist_(screen_.addTo(sprite_, kMist)) {}

void InsectSpray::ToolPick() {
  Tool::ToolPick();
  mist_.show();
  // This never ends by itself; ReturnToPanel() has to stop it, or each new pick would add another
  // endless run to the same sprite.
  mist_.run(forever(animate(0.2s, {"Sprey_Ani_1.png", "Sprey_Ani_2.png", "Sprey_Ani_3.png"})));
}

void InsectSpray::ReturnToPanel() {
  Tool::ReturnToPanel();
  mist_.stopActions();
  mist_.hide();
}

Toilet::Toilet(RepairFrame& frame, PanelItem& panel)
    : RepairTask(frame),
      panel_(panel),
      roomToilet_(scene_.add(kRoomToilet)),
      view_(scene_, "Bt_ToiletBg.png"),
      bowlWater_(view_.add(kBowlWater)),
      stain_(view_.add(ToiletDirt("Bt_UnderDirt_2.png", kBowlCentre))),
      foam_(view_.add(ToiletDirt("Bt_UnderDirt_3.png", kBowlCentre, 0))),
      darkStain_(view_.add(ToiletDirt("Bt_UnderDirt_4.png", kBowlCentre))),
      dirt_(view_.add(ToiletDirt("Bt_UnderDirt_5.png", kSeatCentre))),
      insectSpray_(frame),
      dirtRemover_(frame, kDirtRemover),
      darkRemover_(frame, kDarkRemover),
      toiletCleaner_(frame, kToiletCleaner),
      liquidRemover_(frame, kLiquidRemover),
      waterCleaner_(frame, kWaterCleaner) {
  // The seat is added after the dirt but still lies under it, with z 31 against 33.
  view_.add(kSeat);
  scene_.preload(kCleanRoomToilet);
  for (const Insect& insect : kInsects) {
    // Stored in the order of kInsects, as open() looks up each one's wiggle by the same index.
    insects_.push_back({&view_.add(ToiletDirt(insect.picture, insect.at))});
  }
}

// The first and last cases are shared numbers: kTapToilet is the wall's kWallMended, and
// kToiletClean is the mirror's kTapMirror. A step without a case is ignored.
void Toilet::ToolTrue(int step) {
  switch (step) {
    case kTapToilet: return awaitTap();
    case kOpenToilet: return open();
    case kSprayInsects: return sprayInsects();
    case kScrubDirt: return scrubDirt();
    case kScrubDarkStain: return scrubDarkStain();
    case kSwapToiletTools: return swapTools();
    case kPourCleaner: return pourCleaner();
    case kScrubFoam: return scrubFoam();
    case kSetWaterCleaner: return setWaterCleaner();
    case kFlush: return awaitFlush();
    case kFlushed: return takeWaterCleanerBack();
    case kToiletToolsLeave: return sendToolsAway();
    case kToiletClean: return close();
  }
}

void Toilet::awaitTap() {
  frame_.hintAfter(2s, kAtRoomToilet);
  frame_.onTap(roomToilet_, [this] { frame_.advance(kOpenToilet); });
}

void Toilet::open() {
  view_.open();
  for (std::size_t i = 0; i < insects_.size(); ++i) {
    const float wiggle = kInsects[i].firstWiggle;
    // Each turn is undone by the next, so an insect that goes 10 one way comes 10 back and does
    // not drift round.
    insects_[i].sprite->run(forever(turnBy(1s, wiggle), turnBy(1s, -wiggle)));
  }
  frame_.clicks(4, 0.25s, 0.5s);
  panel_.ToolPanelSlide();
  // The three tools come in 0.25s apart. The last to start, at 1s, sets the wait, so the spraying
  // does not begin while one is still on its way.
  insectSpray_.moveIn(kToolMove, 0.5s);
  dirtRemover_.moveIn(kToolMove, 0.75s);
  frame_.advance(kSprayInsects, darkRemover_.moveIn(kToolMove, 1s));
}

void Toilet::sprayInsects() {
  const auto shoo = [this](Sprite& insect) {
    scene_.run(scene_.sound("pop_up_open.mp3"));
    // The wiggle is endless and has to be stopped first. Stopping after the next line would end
    // the fade as well.
    insect.stopActions();
    insect.run(fadeTo(0.5s, 0), vanish());
  };
  insectSpray_.ArmingStep();
  spray(insectSpray_, {.code = kSprayInsects,
                       .spots = insects_,
                       .hint = kAtSeat,
                       .sprayed = shoo,
                       .done = frame_.thenAdvance(kScrubDirt, 0.5s)});
}

void Toilet::scrubDirt() {
  // The lid's sparkle is extra; scrub() adds the one in the bowl.
  scrub(dirtRemover_, {.surface = &dirt_, .hint = kAtSeat, .sparkles = {kLidSparkle}});
}

void Toilet::scrubDarkStain() {
  scrub(darkRemover_, {.surface = &darkStain_, .hint = kRoundTheBowl});
}

void Toilet::swapTools() {
  insectSpray_.moveOut(kToolMove);
  dirtRemover_.moveOut(kToolMove);
  darkRemover_.moveOut(kToolMove);
  frame_.clicksAt({0s, 1s});
  // The new tools start 0.5s after the old ones, since they are bound for the same rows.
  toiletCleaner_.moveIn(kToolMove, 0.5s);
  liquidRemover_.moveIn(kToolMove, 0.5s);
  frame_.advance(kPourCleaner, waterCleaner_.moveIn(kToolMove, 0.5s) + 0.5s);
}

// The dark stain, out of sight now, counts the hits that bring up the foam.
void Toilet::pourCleaner() {
  darkStain_.setZ(kBehindBackground);
  // Its own scrubbing has worn the stain away, so it is made opaque again to have a full measure
  // of hits to give.
  darkStain_.setOpacity(kOpaque);
  // The hits are made at the bowl, so the stain has to lie there again even if its first scrubbing
  // moved it.
  darkStain_.setPosition(scene_.at(kBowlCentre));
  scrub(toiletCleaner_, {.surface = &darkStain_, .fadeUp = {&foam_}, .hint = kRoundTheBowl});
}

void Toilet::scrubFoam() {
  // The foam, brought up by the step before, is now the surface, and the stain beneath fades down
  // with it, so both are gone together.
  scrub(liquidRemover_, {.surface = &foam_, .fadeDown = {&stain_}, .hint = kRoundTheBowl});
}

// Each scrubbing is held under its step's number, sparkles in the bowl and leads to the next step.
void Toilet::scrub(Tool& tool, Rubbing rubbing) {
  rubbing.code = frame_.step();
  rubbing.sparkles.push_back(kBowlSparkle);
  // This holds only while the steps are numbered in a row: 4 leads to 5, 5 to 6 (the change of
  // tools), 7 to 8 and 8 to 9 (setting the water cleaner). A step put in between needs the rest
  // renumbered.
  rubbing.done = frame_.thenAdvance(frame_.step() + 1, 0.5s);
  tool.ArmingStep();
  rub(tool, std::move(rubbing));
}

void Toilet::setWaterCleaner() {
  waterCleaner_.ArmingStep();
  // The tool is dragged to the bowl's water but comes to rest at a place of its own, a little
  // higher, where it stays to be tapped.
  DragToTarget(waterCleaner_, {.code = kSetWaterCleaner,
                               .target = &bowlWater_,
                               .restsAt = kWaterCleanerOnToilet,
                               .hint = kAtBowlWater,
                               .arrived = [this] { frame_.proceed(kFlush); }});
}

void Toilet::awaitFlush() {
  frame_.HandMoveCall(kAtWaterCleaner);
  const auto tapped = [this] { flush(); };
  frame_.onTap(waterCleaner_.sprite(), tapped, kSilent);  // The flush has its own clicks.
}

void Toilet::flush() {
  // The water shrinks to nothing in the same 3s that the next step waits, so the cleaner is not
  // taken back before the bowl is empty.
  bowlWater_.run(scaleTo(kFlushTime, 0));
  frame_.advance(kFlushed, kFlushTime);
  Sprite& cleaner = waterCleaner_.sprite();
  // The pumping and the clicks both repeat for ever. They last through the flush, until
  // takeWaterCleanerBack() calls keepStill().
  cleaner.run(forever(animate(0.2s, {"WaterCleanerUse1.png", "WaterCleanerUse2.png"})));
  cleaner.run(forever(scene_.sound(kPickClick), delay(0.5s)));
}

void Toilet::takeWaterCleanerBack() {
  // The tool is stilled and gives up its grip before it slides, so that it goes home as a tool at
  // rest.
  waterCleaner_.keepStill();
  waterCleaner_.dropGrip();
  frame_.advance(kToiletToolsLeave, waterCleaner_.moveIn(kToolMove) + 0.5s);
}

void Toilet::sendToolsAway() {
  // Only the second set goes with the panel, as swapTools() has sent the first away.
  panel_.moveOut(kToolMove);
  toiletCleaner_.moveOut(kToolMove);
  liquidRemover_.moveOut(kToolMove);
  frame_.advance(kToiletClean, waterCleaner_.moveOut(kToolMove) + 0.5s);
}

void Toilet::close() {
  view_.close();
  roomToilet_.setPicture(kCleanRoomToilet);
  scene_.LevelComplete();
}

}  // namespace sparkle::repair::bathroom
