/*
 * Empties, scrubs and refills the basin, one method for each step that ToolTrue() is given. Drain
 * and switch-on wait for a tap on the pump, while scrubbing is a rub with the remover; each of
 * them names the step that comes next. The water is a single sprite whose picture gives the level
 * and whose scale gives the spread, so drain() must leave it at the lowest picture and at scale 0
 * for letWaterIn() and fillUp() to build on. Two hint hands take turns while the remover is in
 * use.
 */
#include "scenes/washing/pool/pool_refill.h"

#include <utility>

#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/washing/pool/steps.h"

namespace sparkle::pool {
namespace {

using namespace repair;

constexpr Prop kPump{
    .picture = "Water_Pump.png", .at = Stretched{1054, 516}, .scale = 0.6f, .z = 1};
constexpr ChildProp kSwitches[] = {{.picture = "OffBtn_2.png", .at = {173, 128}, .z = 1},
                                   {.picture = "OnBtn_2.png", .at = {71, 128}, .z = 1}};
// Worked out by hand from the pump: its buttons lie 102 apart, about 61 at scale 0.6, which the 64
// between these two nearly matches. If the pump is moved or rescaled, these must follow.
constexpr float kOffSwitchX = 1086;
constexpr float kOnSwitchX = 1022;

// Water and dirt share one place and scale so that they cover each other exactly; only z tells
// them apart.
constexpr Prop inBasin(std::string_view picture, int z) {
  return {.picture = picture, .at = Stretched{574, 264}, .scale = PerAxis{0.6f}, .z = z};
}

constexpr Prop kWater = inBasin("S_Water_4.png", 1);
constexpr Prop kBackDirt = inBasin("Swimming_Back_Dirt.png", 2);
constexpr Prop kFrontDirt = inBasin("Swimining_Front_Dirt.png", 3);

constexpr ToolSpec kRemover{
    .panel = {.picture = "Sw_Dirt_Rmvr.png",
              .at = Stretched{1025, 150},
              .scale = 0.6f,
              .z = 35,
              .anchor = {0.4f, 0.3f}},
    .parking = kFarToTheRight,
    .grip = {.tip = Tip{.offset = {10, 150}, .hasSuds = true}},
    .pulse = {.first = 0.6f},  // It waits without stirring.
};

constexpr std::string_view kWaterStem = "S_Water_";
constexpr int kWaterLevels = 4;

// The water passes through these levels, from 1 for the lowest to 4 for full.
Action waterLevels(std::initializer_list<int> levels) {
  std::vector<std::string> pictures;
  for (const int level : levels) pictures.push_back(numbered(kWaterStem, level));
  return animate(0.5s, std::move(pictures));
}

constexpr float kSwitchY = 530;
constexpr float kHandUnderSwitchY = 470;
constexpr Hint kAtRemover = pointDown(Stretched{1050, 415});
constexpr Stretched kSweepFrom{285, 370};
constexpr Stretched kSweepTo{880, 370};
constexpr Stretched kScrubbedSparkle{572, 254};

}  // namespace

// The parameter hides the member of the same name, so the initializer binds the member to the hand
// passed in.
PoolRefill::DirtRemover::DirtRemover(RepairFrame& frame, HintHand& SweepHand)
    : Tool(frame, kRemover), SweepHand(SweepHand) {}

// Exactly one hand should show: the pointing one gives way to the sweeping one here, and
// ReturnToPanel() swaps them back.
void PoolRefill::DirtRemover::ToolPick() {
  Tool::ToolPick();
  frame.hand.hide();
  SweepHand.show();
}

void PoolRefill::DirtRemover::ReturnToPanel() {
  Tool::ReturnToPanel();
  SweepHand.hide();
  frame.hand.show();
}

PoolRefill::PoolRefill(RepairFrame& frame, HintHand& SweepHand)
    : RepairTask(frame),
      water_(scene_.add(kWater)),
      backDirt_(scene_.add(kBackDirt)),
      frontDirt_(scene_.add(kFrontDirt)),
      remover_(frame, SweepHand) {
  Sprite& pump = scene_.add(kPump);
  for (const ChildProp& button : kSwitches) scene_.addTo(pump, button);
  // Both drain() and fillUp() run through these four pictures, so they are loaded ahead.
  scene_.preload(kWaterStem, kWaterLevels);
}

// Steps that belong to other repairs match no case and are ignored.
void PoolRefill::ToolTrue(int step) {
  switch (step) {
    case kDrain: return offerSwitch(kOffSwitchX, [this] { drain(); });
    case kScrubPool: return bringRemover();
    case kSwitchOn: return awaitSwitchOn();
    case kRefill: return fillUp();
  }
}

// The switches are small, so the tap goes to a larger, unseen box.
void PoolRefill::offerSwitch(float x, Callback pressed) {
  frame_.onTap(frame_.addTarget(Stretched{x, kSwitchY}, 1), std::move(pressed));
  frame_.HandMoveCall(pointUp(Stretched{x, kHandUnderSwitchY}));
}

// The level falls from 4 to 1 first, and then the last shallow water shrinks away over 3 s. The
// wait is taken from the finished sequence, so it stays right if either part is retimed.
void PoolRefill::drain() {
  const Action emptying = sequence(waterLevels({4, 3, 2, 1}), scaleTo(3s, 0));
  water_.run(emptying);
  frame_.advance(kScrubPool, Seconds{emptying.duration()});
}

void PoolRefill::bringRemover() {
  frame_.inStepAfter(remover_.moveIn(kSlide), [this] { scrub(); });
}

void PoolRefill::scrub() {
  frame_.HandMoveCall(kAtRemover);
  remover_.SweepHand.sweep(kSweepFrom, kSweepTo, 1s, 1s);
  // The sweep is set going but kept out of sight until the remover is picked up.
  remover_.SweepHand.hide();
  // The back dirt is the surface that is rubbed, and the front dirt fades down along with it. The
  // sweeping hand goes as soon as the rub is finished.
  rub(remover_, {.code = kScrubPool,
                 .surface = &backDirt_,
                 .fadeDown = {&frontDirt_},
                 .sparkles = {kScrubbedSparkle},
                 .stars = kGreenStars,
                 .finished = [this] { remover_.SweepHand.hide(); },
                 .done = frame_.thenAdvance(kSwitchOn, 0s)});
}

void PoolRefill::awaitSwitchOn() {
  frame_.inStepAfter(remover_.moveOutTo(kRemover.panel.at, kSlide),
                     [this] { offerSwitch(kOnSwitchX, [this] { letWaterIn(); }); });
}

// Undoes the shrinking in drain(): the water grows from 0 to its first scale, still showing level
// 1, before fillUp() raises the level.
void PoolRefill::letWaterIn() {
  constexpr Seconds kSpreading = 3s;
  water_.run(scaleTo(kSpreading, scene_.scaled(kWater.scale)));
  frame_.advance(kRefill, kSpreading);
}

// The last step: it asks for no other, and the balloons are called after 2.5 s.
void PoolRefill::fillUp() {
  water_.run(waterLevels({1, 2, 3, 4}));
  scene_.after(2.5s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::pool
