// What the finger does at the sink. While something is held, DragTarget is the step's own number.
#include <utility>

#include "scenes/mechanics/rub.h"
#include "scenes/washing/dishes/dish_cleaning.h"

namespace sparkle::dishes {
namespace {

using enum Task;

// The tap is at 20, so a dish lifted out of the basin passes in front of it.
constexpr int kOverTheTapZ = 21;
constexpr int kHeldTowelZ = 40;
// Under the dishes.
constexpr int kRestingTowelZ = 9;
constexpr float kRubProbeScale = 0.7f;
constexpr Uniform kPourPoint{670, 470};
// Far from the dish, so that the probe no longer meets the area once its count is used up.
constexpr Uniform kSpentRubArea{2000, 2000};
constexpr Seconds kRinseTime = 3s;

}  // namespace

// ---- A press ----

const Sprite* DishCleaning::handle() const {
  // Null means that the step has nothing to press, and pick() then ignores the finger. At the tap
  // FingerProbe itself is the thing to press.
  switch (task()) {
    case kToBasin:
    case kToLeftStand:
    case kToCounter:
    case kToRightStand: return &dish().StandDish;
    case kOpenTap:
    case kCloseTap: return &FingerProbe;
    default: return tool() ? &tool()->sprite : nullptr;
  }
}

void DishCleaning::pick() {
  // Comes first because decorating has its own targets, which handle() does not know.
  if (task() == kDecorate) return decor_.pick();
  if (!handle() || !isTouched(*handle())) return;
  CallSound(kPickClick);
  switch (task()) {
    case kToBasin:
    case kToCounter: return takeFromStand();
    case kToLeftStand:
    case kToRightStand: return takeFromBasin();
    case kPour: return pour();
    case kOpenTap: return openTap();
    case kCloseTap: return closeTap();
    default: return takeTool();
  }
}

void DishCleaning::takeFromStand() {
  // touchMoved() and touchEnded() ignore the finger until this is set.
  DragTarget = SceneStage;
  dish().take();
  HandMoveCall();
  // carry() ends the drag where the probe meets this marker. Washing and drying both use the
  // basin's place.
  DropMarker.setPosition(at(kBasin));
}

void DishCleaning::takeFromBasin() {
  DragTarget = SceneStage;
  dish().StandDish.setZ(kOverTheTapZ);
  hand_.hide();
  DropMarker.setPosition(at(slot()));
}

void DishCleaning::takeTool() {
  DragTarget = SceneStage;
  // Before the drag, since a pulse still running would go on changing the tool's size.
  tool()->keepStill();
  HandMoveCall();
  switch (task()) {
    // The bottle is carried and not rubbed, so it returns before the progress bar. So does the
    // foam sponge, whose progress is kept by the foam.
    case kCarryBottle: return DropMarker.setPosition(at(kPourPoint));
    case kLather:
      return FoamSponge.sprite.run(forever(animate(0.2s, {"Sponge_02.png", "Sponge_01.png"})));
    case kDry: DishTowel.sprite.setZ(kHeldTowelZ); [[fallthrough]];
    default: return meter.ShowProgressBar();
  }
}

void DishCleaning::pour() {
  // The stage moves on first, so that the next step is the one presented when the pouring is over.
  endTask();
  liquid_.pour(presentTools());
}

void DishCleaning::openTap() {
  // dish() still gives the same dish after this, as opening and closing the tap belong to one
  // dish: stage 114 becomes 115, both dish 1.
  endTask();
  dish().DishDirt1.run(fadeTo(kRinseTime, 0));
  // The film, the foam and the puddle fade over the same three seconds as the water appears, so
  // the next step can follow this one fade.
  dish().DishWater.run(fadeTo(kRinseTime, kOpaque), presentHand());
  sink_.openTap();
  for (Sprite* patch : DishFoam.patches()) patch->run(fadeTo(kRinseTime, 0));
  liquid_.rinse(kRinseTime);
}

void DishCleaning::closeTap() {
  endTask();
  sink_.closeTap();
  run(delay(1s), presentHand());
}

void DishCleaning::endTask() {
  advance();
  TouchEnable(false);
  hand_.hide();
  // At the tap the probe was the target, and left there it could be pressed again.
  park(FingerProbe);
}

// ---- A move ----

void DishCleaning::touchMoved(Vec2 finger) {
  if (DragTarget == kNothingHeld) return;
  switch (task()) {
    case kToBasin:
    case kToCounter: return carryToBasin(finger);
    case kToLeftStand:
    case kToRightStand: return carryToStand(finger);
    case kCarryBottle: return carryBottle(finger);
    case kScrub: return rub(dish().DishDirt3, finger);
    case kWipe: return rub(dish().DishDirt2, finger);
    case kDry: return rub(dish().DishWater, finger);
    case kLather: return lather(finger);
    default: return;
  }
}

bool DishCleaning::carry(Sprite& carried, Vec2 finger) {
  FingerProbe.setPosition(finger);
  carried.setPosition(finger);
  if (!FingerProbe.meets(DropMarker)) return false;
  // The lift that follows then finds nothing held and does not put the thing back where it came
  // from.
  DragTarget = kNothingHeld;
  hand_.hide();
  park(FingerProbe);
  park(DropMarker);
  return true;
}

void DishCleaning::carryToBasin(Vec2 finger) {
  if (!carry(dish().StandDish, finger)) return;
  TouchEnable(false);
  dish().putAt(kBasin);
  ParticalCleanStars();
}

void DishCleaning::carryToStand(Vec2 finger) {
  if (!carry(dish().StandDish, finger)) return;
  TouchEnable(false);
  dish().standAt(slot());
  ParticalCleanStars();
}

void DishCleaning::carryBottle(Vec2 finger) {
  if (!carry(tool()->sprite, finger)) return;
  // The stage must be kPour before ToolTrue() presents it. The bottle then hangs until a new press
  // calls pour().
  advance();
  ToolTrue();
  liquid_.tilt();
}

void DishCleaning::rub(Sprite& layer, Vec2 finger) {
  FingerProbe.setScale(scaled(kRubProbeScale));
  // It is the tool's working end that must touch the dish, not the finger.
  FingerProbe.setPosition(finger + reach(tool()->design.tip));
  tool()->sprite.setPosition(finger);
  if (!FingerProbe.meets(DishRubArea)) return ScrubSound.stop();

  // Read before RubProgress() counts this hit, so that the stars burst only on the hit that
  // finishes the job.
  const bool wasDone = isToolDone();
  if (DishRubArea.opacity() == 0) {
    DishRubArea.setPosition(at(kSpentRubArea));
  } else if (RubProgress(DishRubArea, meter) && !wasDone) {
    hand_.hide();
    ParticalCleanStars();
  }
  // The dirt or water thins by one for each move that hits, but the task's end is judged by
  // DishRubArea and not by this layer.
  layer.setOpacity(layer.opacity() - 1);
  ScrubSound.start();
}

void DishCleaning::lather(Vec2 finger) {
  FingerProbe.setPosition(finger);
  TowelParticles.setPosition(finger);
  FoamSponge.sprite.setPosition(finger);
  DishFoam.lather(FingerProbe);
  ScrubSound.start();
}

// ---- A lift ----

void DishCleaning::touchEnded(Vec2 /*finger*/) {
  // Clears the mark and tests its old value in one step, so a lift without a drag changes nothing.
  if (std::exchange(DragTarget, kNothingHeld) == kNothingHeld) return;
  park(FingerProbe);
  if (tool()) {
    putToolBack();
  } else {
    putDishBack();
  }
}

void DishCleaning::putDishBack() {
  if (task() == kToBasin || task() == kToCounter) {
    hand_.hide();
    dish().putAt(slot());
    // putAt() leaves the size alone; the pulse brings the dish from its working 0.6 back to around
    // its standing 0.3.
    dish().ToolPulse();
  } else {
    hand_.show();
    dish().putAt(kBasin);
  }
}

void DishCleaning::putToolBack() {
  // The tool and the towel flag are taken before endTask(), which moves the stage that tool() and
  // task() go by.
  const DishTool& held = *tool();
  const bool isTowel = task() == kDry;
  hand_.hide();
  park(TowelParticles);
  ScrubSound.stop();
  held.putBack();
  if (isTowel) held.sprite.setZ(kRestingTowelZ);
  // The stage stays as it is, and so does the rubbing done so far: the child can pick the tool up
  // and carry on.
  if (!isToolDone()) return held.ToolPulse();

  // The towel comes once for three dishes, so it leaves only after the last.
  if (isTowel && &dish() == &dishes_.back()) held.sprite.run(delay(0.25s), held.exit());
  endTask();
  run(isTowel ? presentHand() : presentTools());
}

// The bottle's counter is never rubbed, so a lift never ends its task.
bool DishCleaning::isToolDone() const {
  // Lathering is done when no patch of foam is left in a state other than settled.
  if (task() == kLather) return !DishFoam.firstOtherThan(FoamField::kSettled);
  return DishRubArea.opacity() <= kRubbedAway;
}

}  // namespace sparkle::dishes
