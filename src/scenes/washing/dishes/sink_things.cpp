/*
 * Puts the dishes, the tools, the liquid and the sink on the screen and gives each its own small
 * moves. Places and sizes are given in design units and converted through the Screen at each use.
 * What has happened is kept in the sprites themselves, so the caller must keep the order: pour()
 * goes on dripping until stopPouring(), and openTap() goes on gushing until closeTap(). Where a
 * method takes `then`, it is put behind the last movement, and that is how one step leads to the
 * next.
 */
#include "scenes/washing/dishes/sink_things.h"

#include "scenes/kit/motions.h"

namespace sparkle::dishes {
namespace {

constexpr float kStandingScale = 0.3f;

// Places are in the plate's own space, so the layers travel and shrink with it. The water starts
// at opacity 0 and the dirt opaque.
constexpr ChildProp dishLayer(std::string_view picture, int z, int opacity = kOpaque) {
  return {.picture = picture, .at = {253, 253}, .scale = 1.1f, .z = z, .opacity = opacity};
}

constexpr int kToolZ = 20;
constexpr Seconds kToolWait = 1s;
constexpr Seconds kToolSlide = 0.5s;

constexpr DishToolDesign kBottle{
    .picture = "Liquid_Bottal.png", .parked = {260, -320}, .waits = {260, 180}};
constexpr std::string_view kTiltedBottlePicture = "Dish_Liquid_Bottal.png";
constexpr Uniform kTiltedBottle{674, 448};
constexpr Uniform kBottleGone{674, -500};
constexpr Prop kDrop{.picture = "LiquidDrop.png",
                     .at = Uniform{613, 416},
                     .scale = 0.4f,
                     .z = 21,
                     .rotation = 10,
                     .visible = false};
constexpr Uniform kDropLands{602, 388};
constexpr Seconds kDropFall = 0.25s;
// Kept visible but at size 0, so pour() has only to grow it. Its z lies between a resting dish at
// 10 and the tools at 20.
constexpr Prop kPool{.picture = "DiahLiquid.png", .at = Uniform{602, 378}, .scale = 0.f, .z = 11};

constexpr Prop kSink{.picture = "Ganddi.png", .at = Uniform{568, 336}, .z = 1};
constexpr Prop kTap{.picture = "Valvetap.png", .at = Uniform{568, 522}, .scale = 0.6f, .z = 20};
constexpr Vec2 kSinkLeavesBy{0, 1000};
constexpr Vec2 kSpout{70, 20};
constexpr int kWaterZ = -10;

constexpr ChildProp lever(std::string_view picture, Vec2 pivot) {
  return {.picture = picture, .at = {69, 275}, .z = 1, .anchor = pivot};
}

// Both levers hang from the same point of the tap, with mirrored pivots: 0.9 across for off and
// 0.1 for on. They lean to opposite sides of one joint.
constexpr ChildProp kLeverOff = lever("Valveoff.png", {0.9f, 0.9f});
constexpr ChildProp kLeverOn = lever("Valveon.png", {0.1f, 0.9f});

// How large they get as they pulse.
constexpr float kDishPeak = 0.35f;
constexpr float kToolPeak = 0.7f;

}  // namespace

// ---- A dish ----

Dish::Dish(Screen& screen, float slotY, const DishLook& look)
    : leftSlot{kLeftStandX, slotY},
      rightSlot{kRightStandX, slotY},
      StandDish(screen.add(
          {.picture = look.plate, .at = rightSlot, .scale = kStandingScale, .z = kRestingZ})),
      DishWater(screen.addTo(StandDish, dishLayer("WashBasinWaterDish.png", 1, 0))),
      DishDirt1(screen.addTo(StandDish, dishLayer(look.film, 2))),
      DishDirt2(screen.addTo(StandDish, dishLayer(look.smears, 3))),
      DishDirt3(screen.addTo(StandDish, dishLayer(look.scraps, 4))),
      screen_(screen) {}

void Dish::ToolPulse() const {
  StandDish.run(pulse(0.2s, screen_.scaled(kDishPeak), screen_.scaled(kStandingScale)));
}

void Dish::take() const {
  // Stopped first, or a pulse still running would overwrite the working size set next. The z of 11
  // then keeps the dish above the others, which rest at 10.
  StandDish.stopActions();
  StandDish.setScale(screen_.scaled(kWorkingScale));
  StandDish.setZ(kRestingZ + 1);
}

// Changes the place and the z but not the size. The z of 10 undoes both the 11 of take() and the
// higher one given to a dish leaving the basin.
void Dish::putAt(Uniform place) const {
  StandDish.setZ(kRestingZ);
  StandDish.setPosition(screen_.at(place));
}

void Dish::standAt(Uniform slot) const {
  // The shrinking takes 0.2 s, while putAt() moves the dish into the slot at once.
  StandDish.run(scaleTo(0.2s, screen_.scaled(kStandingScale)));
  putAt(slot);
}

// ---- A tool ----

DishTool::DishTool(Screen& screen, const DishToolDesign& design)
    : design(design),
      sprite(screen.add({.picture = design.picture,
                         .at = design.parked,
                         .scale = kWorkingScale,
                         .z = kToolZ,
                         .anchor = design.anchor,
                         .visible = false})),
      screen_(screen) {}

// The sound and the slide wait the same second on different runners. The tool stays hidden until
// then, and `then` follows at 1.5 s.
void DishTool::DishToolIn(Action then) const {
  screen_.run(delay(kToolWait), screen_.sound(kPanelClick));
  sprite.run(delay(kToolWait), appear(),
             easeBackInOut(moveTo(kToolSlide, screen_.at(design.waits))), std::move(then));
}

void DishTool::ToolPulse() const {
  sprite.run(pulse(0.2s, screen_.scaled(kToolPeak), screen_.scaled(kWorkingScale)));
}

void DishTool::keepStill() const {
  sprite.stopActions();
  // A pulse may be stopped at any size between 0.6 and 0.7, so the size is set afresh.
  sprite.setScale(screen_.scaled(kWorkingScale));
}

void DishTool::putBack() const {
  keepStill();
  // The foam sponge's animation can stop on either of its pictures, and this restores the right
  // one.
  sprite.setPicture(design.picture);
  sprite.setPosition(screen_.at(design.waits));
}

// Returned and not run, so that the caller can put a wait before it. Ending hidden at the parking
// place leaves the tool ready for another DishToolIn().
Action DishTool::exit() const {
  return sequence(moveTo(kToolSlide, screen_.at(design.parked)), vanish());
}

// ---- The liquid ----

Liquid::Liquid(Screen& screen)
    : LiquidBottle(screen, kBottle),
      screen_(screen),
      LiquidDrop(screen.add(kDrop)),
      LiquidPool(screen.add(kPool)) {
  screen_.preload(kTiltedBottlePicture);
}

void Liquid::tilt() const {
  LiquidBottle.sprite.setPicture(kTiltedBottlePicture);
  LiquidBottle.sprite.setPosition(screen_.at(kTiltedBottle));
}

// The puddle takes 3 s to grow to 0.6 and then runs `then`. The drop falls for 0.25 s at a time
// with a click for each fall, and does not stop with the puddle.
void Liquid::pour(Action then) const {
  LiquidDrop.show();
  LiquidDrop.run(shuttle(screen_.at(kDrop.at), screen_.at(kDropLands), kDropFall));
  LiquidPool.run(scaleTo(3s, screen_.scaled(kWorkingScale)), std::move(then));
  LiquidDrop.run(forever(screen_.sound(kPanelClick), delay(kDropFall)));
}

void Liquid::stopPouring() const {
  // Ends the falling and the clicking together, since both run on the drop.
  LiquidDrop.stopActions();
  LiquidDrop.hide();
}

void Liquid::takeBottleAway() const {
  // The upright picture returns before the bottle slides down, so it is ready for the next dish.
  LiquidBottle.sprite.setPicture(kBottle.picture);
  LiquidBottle.sprite.run(moveTo(kToolSlide, screen_.at(kBottleGone)));
}

void Liquid::rinse(Seconds time) const {
  // The order matters: the puddle shrinks to nothing while it is transparent, and only then
  // becomes opaque again. Turned round, it would flash up at full size.
  LiquidPool.run(fadeTo(time, 0), scaleTo(0s, 0), fadeTo(0s, kOpaque));
}

// ---- The sink ----

KitchenSink::KitchenSink(Screen& screen)
    : screen_(screen),
      Sink(screen.add(kSink)),
      Tap(screen.add(kTap)),
      TapWater(screen.addEmitterTo(Tap, "WaterPatrcl.plist", kSpout, 1, kWaterZ)),
      TapOff(screen.addTo(Tap, kLeverOff)),
      TapOn(screen.addTo(Tap, kLeverOn)) {
  // Both levers are built visible; this leaves the one for off.
  showWater(false);
}

void KitchenSink::openTap() const {
  showWater(true);
  TapWater.run(forever(screen_.sound(kGush), delay(2s)));
}

void KitchenSink::closeTap() const {
  // The gushing loop runs on the emitter, and hiding that alone would not end the loop.
  TapWater.stopActions();
  showWater(false);
}

void KitchenSink::showWater(bool isRunning) const {
  TapWater.setVisible(isRunning);
  TapOn.setVisible(isRunning);
  TapOff.setVisible(!isRunning);
}

void KitchenSink::leave(Action then) const {
  // Counted from the design places: the sink goes from y 336 to 1336 and the tap from 522 to 1522.
  // The levers and the water are the tap's children and go with it.
  Sink.run(moveTo(1s, screen_.at(kSink.at + kSinkLeavesBy)), vanish());
  Tap.run(moveTo(1s, screen_.at(kTap.at + kSinkLeavesBy)), vanish(), std::move(then));
}

}  // namespace sparkle::dishes
