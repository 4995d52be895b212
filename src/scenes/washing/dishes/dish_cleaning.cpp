/*
 * Runs the dish washing as a state machine whose current Task is kept as a number in SceneStage.
 * ToolTrue plays the steps in which tools come, are offered or leave, and HandMoveCall plays the
 * others and moves the pointing hand. Both choose by task(), and the actions they start end in one
 * of the two again, so the scene carries itself along until a step waits for the child. Advancing
 * has to come before such a follow-up runs, or the same step would play twice. ParticalCleanStars
 * rewards a finished step and, after a dish is dropped, also moves on.
 */
#include "scenes/washing/dishes/dish_cleaning.h"

#include "scenes/mechanics/probe.h"
#include "scenes/mechanics/rub.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::dishes {
namespace {

using enum Task;

constexpr SceneTraits kTraits{.id = SceneId::kDishCleaning, .level = 15};

// The wall comes down to meet a sink that has been raised on a tablet's tall screen.
Prop wall(const Screen& screen) {
  // The design's origin lies above the screen's bottom edge only when the sink is raised; the wall
  // then hangs 90 units lower, at 580 instead of 670.
  const bool isRaised = screen.at(Uniform{0, 0}).y > 0;
  return {.picture = "DishBGTop.png", .at = Stretched{568, isRaised ? 580.f : 670.f}, .z = 2};
}

// The racks keep the dishes' own layout rule, so that a dish stays on its rack on any screen.
constexpr Prop stand(float x) {
  return {.picture = "DishStand.png", .at = Uniform{x, 320}, .scale = 0.6f, .z = 10};
}

// Under the sink, and as large as the sink on any screen; the dishes are dried on it.
constexpr Prop kDryingMat{.picture = "DryingMat.png", .at = Uniform{568, 336}};

// The slots are 165 apart: 480, 315, 150.
constexpr float kTopSlot = 480;
constexpr float kMiddleSlot = 315;
constexpr float kBottomSlot = 150;
constexpr DishLook kPastaDish{.plate = "Wash_Basin_Dish.png",
                              .film = "D_Dirt_1.png",
                              .smears = "D_Dirt_2.png",
                              .scraps = "D_Dirt_3.png"};
constexpr DishLook kBreakfastDish{.plate = "Wash_Basin_Dish2.png",
                                  .film = "D2_Dirt_1.png",
                                  .smears = "D2_Dirt_2.png",
                                  .scraps = "D2_Dirt_3.png"};
constexpr DishLook kCakeDish{.plate = "Wash_Basin_Dish3.png",
                             .film = "D3_Dirt_1.png",
                             .smears = "D3_Dirt_2.png",
                             .scraps = "D3_Dirt_3.png"};
// Never shown. offerTool resets its opacity and position before a tool is used, so the wear from
// one tool does not count for the next.
constexpr Prop kRubArea{.picture = "Wash_Basin_Dish.png",
                        .at = kBasin,
                        .scale = kWorkingScale,
                        .z = -50,
                        .visible = false};

// Like the tools below, the brush is parked 500 units straight under its waiting place, here -404
// against 96, so the two differ in height alone.
constexpr DishToolDesign kBrush{.picture = "DishWash.png",
                                .parked = {103, -404},
                                .waits = {103, 96},
                                .anchor = {0.2f, 0.2f},
                                .tip = {140, 110}};
constexpr DishToolDesign kSponge{.picture = "Sponge.png",
                                 .parked = {260, -350},
                                 .waits = {260, 150},
                                 .anchor = {0.5f, 0.7f},
                                 .tip = {0, -30}};
constexpr DishToolDesign kFoamSponge{
    .picture = "Sponge_01.png", .parked = {260, -350}, .waits = {260, 150}};
constexpr DishToolDesign kTowel{.picture = "Towel.png", .parked = {300, -350}, .waits = {300, 150}};
constexpr int kSudsZ = 19;
constexpr float kProbeScale = 0.4f;

constexpr Prop kFoam{.picture = "Foam.png", .scale = 0.6f, .z = 11};
constexpr Uniform kFoamPlaces[] = {
    {462, 338}, {486, 386}, {538, 414}, {458, 286}, {474, 238}, {600, 404}, {646, 374},
    {518, 204}, {670, 326}, {572, 196}, {628, 220}, {664, 268}, {564, 360}, {562, 244},
    {564, 306}, {522, 356}, {612, 332}, {614, 278}, {516, 272}, {508, 316},
};

constexpr int kHandZ = 50;
constexpr Uniform kHandAtBasin{568, 460};
constexpr Uniform kHandAtPourPoint{672, 512};
constexpr Uniform kHandAtBottle{672, 530};
constexpr Uniform kHandCircleStart{472, 352};
constexpr Uniform kHandCircle[] = {{500, 390}, {546, 430}, {638, 404},
                                   {654, 320}, {594, 254}, {506, 274}};
constexpr Uniform kDragPathStart{568, 396};
constexpr Vec2 kHandOverLeftSlot{4, 45};
constexpr Vec2 kHandOverRightSlot{5, 45};

// The two hints mirror each other. The hand sits 112 left of the closed lever and bobs right, or
// 114 right of the open one and bobs left, so both times it nudges towards the lever.
constexpr LeverHint kClosedLever{
    .lever = {532, 570}, .hand = {420, 565}, .turn = -90, .bob = {10, 0}};
constexpr LeverHint kOpenLever{
    .lever = {606, 570}, .hand = {720, 565}, .turn = 90, .bob = {-10, 0}};

}  // namespace

DishCleaning::DishCleaning(Game& game)
    : SceneBase(game, kTraits),
      DishBackground(add(backdrop("DishBG.png"))),
      DryingMat(add(kDryingMat)),
      DishBackgroundTop(add(wall(*this))),
      RightStand(add(stand(kRightStandX))),
      LeftStand(add(stand(kLeftStandX))),
      dishes_{{{*this, kTopSlot, kPastaDish},
               {*this, kMiddleSlot, kBreakfastDish},
               {*this, kBottomSlot, kCakeDish}}},
      DishRubArea(add(kRubArea)),
      sink_(*this),
      DishBrush(*this, kBrush),
      DishSponge(*this, kSponge),
      TowelParticles(addSuds(*this, kSudsZ)),
      FoamSponge(*this, kFoamSponge),
      DishTowel(*this, kTowel),
      liquid_(*this),
      DishFoam(*this, kFoam, kFoamPlaces),
      decor_(*this),
      hand_(*this, kHandZ),
      DropMarker(add(fingerProbe(1))),
      FingerProbe(add(fingerProbe(kProbeScale))),
      ScrubSound(*this, kScrubSound) {}

// The first task leads HandMoveCall to offerDish, which makes the first dish pulse.
void DishCleaning::start() {
  SceneStage = static_cast<int>(kDishWaits);
  run(presentHand());
}

// Null in tasks without a tool. offerTool dereferences the result, so a task that ToolTrue sends
// there needs a case here.
const DishTool* DishCleaning::tool() const {
  switch (task()) {
    case kScrub: return &DishBrush;
    case kWipe: return &DishSponge;
    case kCarryBottle:
    case kPour: return &liquid_.LiquidBottle;
    case kLather: return &FoamSponge;
    case kDry: return &DishTowel;
    default: return nullptr;
  }
}

// The right slot serves kToBasin and kToRightStand; any other task, kToCounter included, gets the
// left one.
Uniform DishCleaning::slot() const {
  return task() == kToBasin || task() == kToRightStand ? dish().rightSlot : dish().leftSlot;
}

// ---- The tools' steps ----

Action DishCleaning::presentTools() {
  // The task is read when the action runs, not when it is built, so a caller may advance in
  // between and the callback plays the new step.
  return call([this] { ToolTrue(); });
}

void DishCleaning::ToolTrue() {
  switch (task()) {
    case kBrushComes: return bringIn(DishBrush);
    // The brush leaves while the sponge comes in. Only the incoming tool is given the follow-up,
    // so the next step is started once.
    case kSpongeComes: DishBrush.sprite.run(DishBrush.exit()); return bringIn(DishSponge);
    case kBottleComes:
      DishSponge.sprite.run(DishSponge.exit());
      return bringIn(liquid_.LiquidBottle);
    case kPour: return pointAt(kHandAtBottle);
    case kPourEnds:
      // Advancing first means that ToolTrue, called again 0.2 seconds later, finds the step after
      // kPourEnds.
      advance();
      liquid_.stopPouring();
      return run(delay(0.2s), presentTools());
    case kFoamSpongeComes: liquid_.takeBottleAway(); return bringIn(FoamSponge);
    case kFoamSpongeLeaves:
      // The exit is followed by presentHand, which passes control from the tools' steps to the
      // hand's.
      advance();
      return FoamSponge.sprite.run(FoamSponge.exit(), presentHand());
    case kTowelComes: return bringIn(DishTowel);
    case kScrub:
    case kWipe:
    case kCarryBottle:
    case kLather:
    case kDry: return offerTool();
    default: return;
  }
}

void DishCleaning::bringIn(const DishTool& coming) {
  // Moves on to the task in which the tool is used, so that the follow-up reaches offerTool
  // instead of bringing the tool in again.
  advance();
  coming.DishToolIn(presentTools());
}

void DishCleaning::offerTool() {
  TouchEnable(true);
  DishRubArea.setOpacity(kOpaque);
  DishRubArea.setPosition(at(kBasin));
  // Only the pick of a rubbing tool builds the meter.
  meter.arm();
  tool()->ToolPulse();
}

// ---- The other steps, and the hand ----

Action DishCleaning::presentHand() {
  return call([this] { HandMoveCall(); });
}

void DishCleaning::HandMoveCall() {
  switch (task()) {
    case kDishWaits:
    case kWetDishWaits: return offerDish();
    case kToBasin:
    case kToCounter: return pointAt(kHandAtBasin);
    case kScrub:
    case kWipe:
    case kLather:
    case kDry: return HandCircle();
    case kCarryBottle: return pointAt(kHandAtPourPoint);
    case kOpenTap: return pointAtTap(kClosedLever);
    // The foam is reset here, once per dish, so that the next one can be lathered afresh.
    case kCloseTap: DishFoam.reset(); return pointAtTap(kOpenLever);
    case kToLeftStand: return HandDragPath(Place(slot()) + kHandOverLeftSlot);
    case kToRightStand: return HandDragPath(Place(slot()) + kHandOverRightSlot);
    case kSinkLeaves: advance(); return sink_.leave(presentHand());
    // A step with nothing to show: it plays the next one at once. Without the advance this call
    // would repeat itself without end.
    case kAllDry: advance(); return HandMoveCall();
    case kTableIsLaid: return layTheTable();
    case kDecorate: return decor_.present();
    default: return;
  }
}

// Serves both waiting tasks. After the advance the task is the carrying one that follows, which is
// what the check below looks at.
void DishCleaning::offerDish() {
  advance();
  // For the very first dish touches are on already, and the back key stays off until its pick.
  if (SceneStage != static_cast<int>(kToBasin)) TouchEnable(true);
  dish().ToolPulse();
}

void DishCleaning::pointAt(Uniform place) {
  TouchEnable(true);
  hand_.pointAt(place);
}

void DishCleaning::pointAtTap(const LeverHint& hint) {
  // The probe must be on the lever before touches are turned on, since the lever's place differs
  // between opening and closing.
  FingerProbe.setPosition(at(hint.lever));
  TouchEnable(true);
  hand_.sprite().setRotation(hint.turn);
  hand_.pointAt(hint.hand, hint.bob);
}

// Unlike the other pointing methods this one does not turn touches on; offerTool does that for the
// rubbing tasks.
void DishCleaning::HandCircle() { hand_.goRound(kHandCircleStart, kHandCircle, 0.2s); }

void DishCleaning::HandDragPath(Place to) {
  TouchEnable(true);
  // pointAtTap leaves the hand turned by 90 degrees one way or the other, so it is set straight
  // again before the drag is shown.
  hand_.sprite().setRotation(0);
  hand_.sweep(kDragPathStart, to, 1s, 0s);
}

void DishCleaning::layTheTable() {
  // The task moves on before the fades, so the presentHand that the decor gets finds the step
  // after the laid table.
  advance();
  // The cloth takes the mat's place.
  for (Sprite* rack : {&RightStand, &LeftStand, &DryingMat}) rack->run(fadeTo(1s, 0));
  for (const Dish& dried : dishes_) dried.StandDish.run(fadeTo(1s, 0));
  for (Sprite* staying : {&DishBackgroundTop, &DishBackground, &menu().SettingsButton,
                          &menu().HomeButton, &menu().soundSwitch.SoundButton}) {
    // What stays is faded out for a second and back in for another, while racks, mat and dishes
    // fade out for good.
    staying->run(fadeTo(1s, 0), fadeTo(1s, kOpaque));
  }
  decor_.fadeIn(presentHand());
}

// ---- Rewards ----

void DishCleaning::ParticalCleanStars() {
  const auto burst = [this](Uniform place, std::string_view plist) {
    run(SuccessBurst(*this, at(place), plist));
  };
  switch (task()) {
    case kToBasin:
    case kToCounter:
      // ToolTrue must see the task after the drop, in which the next tool comes in.
      advance();
      ToolTrue();
      return burst(kBasin, kGoldStars);
    case kToLeftStand:
    case kToRightStand:
      // The place and the colour both depend on the current task, so the burst has to come before
      // the advance; afterwards slot() could name the other rack.
      burst(slot(), task() == kToLeftStand ? kPinkStars : kGreenStars);
      advance();
      return run(delay(1s), presentHand());
    default: return burst(kBasin, kBlueStars);
  }
}

}  // namespace sparkle::dishes
