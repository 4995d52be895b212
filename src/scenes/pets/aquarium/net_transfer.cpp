/*
 * Carries the fish to the bowl and back by swapping sprites: a caught fish is hidden in the tank,
 * and its double in the net is shown. FishFlag records where each fish has got to, and
 * FishPutComplt acts once all four agree. On the way out the fish are netted one by one, emptied
 * over the bowl, and lift then sends the scene on to the pipe. On the way back one touch of the
 * water nets them all, a tap on the net flies them home, and fishAreBack ends the work. Flights
 * and changes of depth run on separate timers, so their times have to be kept in step.
 */
#include "scenes/pets/aquarium/net_transfer.h"

#include <algorithm>
#include <utility>

#include "scenes/kit/motions.h"

namespace sparkle::aquarium {
namespace {

// The pictures face left, so a fish is mirrored on the way out when that leg leads to the right.
// Fish 0 starts at x 800 and swims out to 270, unmirrored; fish 1 starts at 300 and swims out to
// 880, mirrored.
constexpr Waters kTank{
    .swims = {{
        {.out = {{270, 324}, 11s, 50}, .back = {{880, 324}, 10s}},
        {.out = {{880, 350}, 10s}, .back = {{270, 350}, 13s, 50}, .isMirroredOut = true},
        {.out = {{270, 370}, 15s, 50}, .back = {{880, 370}, 12s}},
        {.out = {{870, 290}, 14s, 70}, .back = {{260, 290}, 14s}, .isMirroredOut = true},
    }}};

constexpr Waters kBowl{
    .scale = 0.45f,
    .z = 14,
    .swims = {{
        {.out = {{270, 130}, 5s}, .back = {{395, 130}, 5s}},
        {.out = {{385, 104}, 6s}, .back = {{270, 104}, 7s}, .isMirroredOut = true},
        {.out = {{280, 114}, 5s, 40}, .back = {{370, 114}, 4s}},
        {.out = {{370, 94}, 4s, 30}, .back = {{290, 94}, 4s}, .isMirroredOut = true},
    }}};

// Where the net lets the fish go. On kTankSpots their first legs would meet in the middle of the
// tank, all four at once, just as decorating begins; from here they stay apart.
constexpr PerFish<Uniform> kReturnSpots{{{520, 324}, {600, 350}, {860, 370}, {340, 290}}};

constexpr Uniform kBowlPlace{332, 130};
// Each spot has to lie on the right side of the end of the first leg in kBowl. Fish 1 waits at x
// 370 and swims out to 385, mirrored; from a spot beyond 385 it would swim backwards.
constexpr PerFish<Uniform> kBowlSpots{{{300, 130}, {370, 104}, {310, 114}, {350, 94}}};
constexpr PerFish<Vec2> kSpotsInNet{{{100, 90}, {65, 50}, {60, 100}, {90, 130}}};

// The net hangs from the end of its handle.
constexpr Vec2 kHandleToBag{-175, -40};
constexpr Uniform kByItsThumb{940, 200};
constexpr Uniform kInTank{730, 400};
constexpr Uniform kOverBowl{512, 218};
constexpr int kBehindGlassZ = 9;
constexpr int kBeforeGlassZ = 15;
// In front of all the bowl's parts, which lie at 13 to 15, and of the fish in it at 14.
constexpr int kBeforeBowlZ = 20;

constexpr Prop kBowlBack = piece("Fish_Bowl_Back.png", kBowlPlace, 13);
constexpr Prop kBowlWater = withOpacity(150, piece("Fish_Bowl_Water.png", kBowlPlace, 14));
constexpr Prop kRipples = withOpacity(150, piece("Fish_Bowl_Water_Upper.png", kBowlPlace, 15));
constexpr float kRippleScale = 0.78f;
constexpr Prop kBowlRim = piece("Fish_Bowl_Upper.png", kBowlPlace, 15);
constexpr Prop kThumb = piece("Fishing_net_thumb.png", {850, 100}, 15);
constexpr Prop kNet =
    anchoredAt({0.95f, 0.95f}, piece("Fishing_Net_Use.png", kAside, kBeforeGlassZ, 0.75f));
constexpr ChildProp kNetRim{.picture = "Fishing_Net_Upper.png", .at = {165, 98}, .z = 2};
constexpr Uniform kBowlGone{332, -1324};
constexpr Uniform kThumbGone{850, -1400};

// The heights of the net's flights.
constexpr float kArcFromThumb = 300;
constexpr float kArcOutOfTank = 210;
constexpr float kArcFromBowl = 320;

constexpr float kFullNetProbeScale = 0.2f;
constexpr Glide kTankToBowl{{665, 310}, {350, 140}};
constexpr Uniform kHandOnNet{370, 240};

}  // namespace

NetTransfer::NetTransfer(TankScene& scene, std::function<void()> fishAreBack)
    : scene_(scene),
      fishAreBack_(std::move(fishAreBack)),
      bowlBack_(scene.add(kBowlBack)),
      bowlWater_(scene.add(kBowlWater)),
      bowlRipples_(scene.add(kRipples)),
      bowlRim_(scene.add(kBowlRim)),
      thumb_(scene.add(kThumb)),
      net_(scene.add(kNet)) {
  // The doubles lie between the net and its rim, at z 1 and 2, so that the fish look as if they
  // were inside it. They stay hidden until catchFish shows them.
  for (std::size_t i = 0; i < kFishCount; ++i) {
    NetFish[i] = &scene.addTo(net_, {.picture = fishPicture(i),
                                     .at = kSpotsInNet[i],
                                     .z = 1,
                                     .rotation = 45,
                                     .visible = false});
  }
  scene.addTo(net_, kNetRim);
  AqueriumFishRun();
}

void NetTransfer::AqueriumFishRun() { scene_.TankFish.swimIn(kTank); }

void NetTransfer::BowlFishRun() {
  if (BowlState != Bowl::kJustFilled) return;
  // lift reads this state to tell an emptied net from one that was merely let go.
  BowlState = Bowl::kSwimming;
  scene_.TankFish.swimIn(kBowl);
}

// ---- The finger ----

void NetTransfer::pick() {
  switch (scene_.SceneStage) {
    case kCatchFish:
      if (thumb_.isVisible() && scene_.taps(thumb_)) return flyIntoTank();
      [[fallthrough]];
    case kCarryToBowl:
      if (scene_.taps(net_)) scene_.DragTarget = scene_.SceneStage;
      break;
    case kNetFromBowl:
      if (!scene_.taps(thumb_)) break;
      takeNetOut(kNetFromBowl);
      net_.setZ(kBeforeBowlZ);
      scene_.put(net_, kByItsThumb);
      break;
    case kReturnFish:
      if (scene_.taps(net_)) returnFish();
      break;
  }
}

void NetTransfer::move(Vec2 finger) {
  net_.setPosition(finger);
  // The finger holds the handle, but the bag does the catching, so the probe goes where the bag
  // hangs and the hits below are tested with it.
  scene_.FingerProbe.setPosition(finger + scene_.reach(kHandleToBag));
  if (scene_.DragTarget == kCatchFish) return catchFromTank();
  if (!scene_.FingerProbe.meets(bowlWater_)) return;
  if (scene_.DragTarget == kCarryToBowl) {
    emptyIntoBowl();
  } else {
    catchFromBowl();
  }
}

void NetTransfer::lift() {
  scene_.DragTarget = kNothingHeld;
  // As long as the fish are not in the bowl, the net stays out for the next drag. Once they are,
  // letting go puts it away and brings on the next step.
  if (BowlState != Bowl::kSwimming) return keepNetOnScreen();
  scene_.SceneStage = kBringPipe;
  net_.hide();
  scene_.putAside(net_);
  thumb_.show();
  scene_.putAside(scene_.FingerProbe);
  scene_.HandMoveCall();
}

// Let go at the left or the bottom edge, the net would hang where no finger could take it again.
void NetTransfer::keepNetOnScreen() {
  const Rect box = net_.box();
  const Size window = scene_.size();
  // The range in which the lower left corner of the net's box may lie. In a window 1000 wide, a
  // box 200 wide may start from 0 to 800; one that starts at -50 is moved 50 to the right.
  const Rect corners{0, 0, window.width - box.width(), window.height - box.height()};
  const Vec2 corner{box.left, box.bottom};
  net_.setPosition(net_.position() + (corners.clamp(corner) - corner));
}

// ---- Into the bowl ----

void NetTransfer::takeNetOut(Step step) {
  scene_.DragTarget = step;
  scene_.HintHand.dismiss();
  thumb_.hide();
  net_.show();
}

// The tap's lift is lost during the flight, so the next drag moves the net wherever it begins.
void NetTransfer::flyIntoTank() {
  takeNetOut(kCatchFish);
  scene_.TouchEnable(false);
  fly(kByItsThumb, kInTank, kArcFromThumb, scene_.touches(true));
  scene_.after(1.3s, [this] { ChngOrder(); });
}

void NetTransfer::catchFromTank() {
  for (std::size_t i = 0; i < kFishCount; ++i) {
    // At most one fish is caught in a move, the first that the probe meets.
    if (!scene_.FingerProbe.meets(scene_.TankFish[i])) continue;
    catchFish(i, Fish::kCaught);
    scene_.RandomSound();
    scene_.after(1s, [this] { FishPutComplt(); });
    return;
  }
}

void NetTransfer::catchFish(std::size_t index, Fish state) {
  Sprite& fish = scene_.TankFish[index];
  fish.stopActions();
  fish.hide();
  // Out of the probe's reach as well as out of sight, or the next move could catch the same fish
  // again.
  scene_.putAside(fish);
  NetFish[index]->show();
  FishFlag[index] = state;
}

void NetTransfer::FishPutComplt() {
  const auto allAre = [this](Fish state) {
    return std::ranges::count(FishFlag, state) == kFishCount;
  };
  // Most checks end here. Each catch in the tank brings its own check a second later, and one that
  // finds the fish in different states, or already on their way, must do nothing.
  if (!allAre(Fish::kCaught) && !allAre(Fish::kNettedFromBowl)) return;
  scene_.TouchEnable(false);
  scene_.DragTarget = kNothingHeld;
  scene_.FingerProbe.setScale(scene_.scaled(kFullNetProbeScale));
  if (allAre(Fish::kCaught)) {
    liftOutOfTank();
  } else {
    restOverBowl();
  }
}

void NetTransfer::liftOutOfTank() {
  // Keeps the net from being lifted twice. With catches at 0, 0.2, 0.4 and 0.6 s, the check at 1.0
  // s already finds all four caught; those at 1.2, 1.4 and 1.6 s find this state instead and
  // return.
  FishFlag.fill(Fish::kOnItsWayOut);
  scene_.SceneStage = kCarryToBowl;
  scene_.putAside(scene_.FingerProbe);
  // A jump on the spot: the net is put in the middle of the tank, rises by 210 and comes down
  // where it began. After 1 s, at the top, ChngOrder brings it in front of the glass.
  fly(kInTank, kInTank, kArcOutOfTank, scene_.touches(true));
  scene_.after(1s, [this] { ChngOrder(); });
  scene_.HintHand.glide(kTankToBowl);
  scene_.HintHand.showAfter(2s);
}

void NetTransfer::emptyIntoBowl() {
  scene_.HintHand.dismiss();
  for (Sprite* fish : NetFish) fish->hide();
  scene_.TankFish.putAt(kBowlSpots);
  BowlState = Bowl::kJustFilled;
  bowlRipples_.stopActions();
  bowlRipples_.run(pulse(0.2s, scene_.scaled(kRippleScale), scene_.scaled(kRipples.scale)));
  BowlFishRun();
}

// ---- And back ----

void NetTransfer::catchFromBowl() {
  // Here the probe has met the water and not a single fish, so all four are taken together.
  for (std::size_t i = 0; i < kFishCount; ++i) catchFish(i, Fish::kNettedFromBowl);
  scene_.after(0s, [this] { FishPutComplt(); });
}

void NetTransfer::restOverBowl() {
  FishFlag.fill(Fish::kOnItsWayBack);
  scene_.SceneStage = kReturnFish;
  scene_.HintHand.sprite.hide();
  // Upright, as on the pipe's tap: only the hands that point down into the tank are turned over.
  scene_.HintHand.sprite.setFlipY(false);
  scene_.HintHand.pulseAt(kHandOnNet);
  scene_.HintHand.showAfter(1s, scene_.touches(true));
  scene_.put(net_, kOverBowl);
}

void NetTransfer::returnFish() {
  scene_.DragTarget = kReturnFish;
  scene_.HintHand.dismiss();
  scene_.TouchEnable(false);
  net_.run(jumpTo(2s, scene_.at(kInTank), kArcFromBowl));
  scene_.after(1s, [this] { ChngOrder(); });
  for (Sprite* fish : NetFish) fish->run(delay(2s), vanish());
  // The tank's fish have been hidden since they were netted, so they can be placed while their
  // doubles are still in the air. swimIn shows them after 2 s, just as the doubles vanish.
  scene_.TankFish.putAt(kReturnSpots);
  FishBackFlag = true;
  scene_.after(2s, [this] {
    AqueriumFishRun();
    NetComplt();
  });
}

void NetTransfer::NetComplt() {
  // The stage is still kReturnFish on this flight. ChngOrder therefore looks at DragTarget, and
  // this change is what makes it bring the net out in front of the glass.
  scene_.DragTarget = kPutNetAway;
  scene_.putAside(scene_.FingerProbe);
  fly(kInTank, kByItsThumb, kArcFromThumb, call([this] { NetMove(); }));
  scene_.after(1.3s, [this] { ChngOrder(); });
}

void NetTransfer::NetMove() {
  if (!FishBackFlag) return;
  scene_.SceneStage = kPutNetAway;
  scene_.DragTarget = kNothingHeld;
  net_.hide();
  thumb_.show();
  // Comes last, because the callback starts the decorating and sets the stage itself. A stage set
  // after it would overwrite that one.
  fishAreBack_();
}

void NetTransfer::clearAway() {
  // The four parts share one place, so sending them to one spot in the same time keeps the bowl
  // whole.
  for (Sprite* part : {&bowlBack_, &bowlWater_, &bowlRipples_, &bowlRim_}) {
    part->run(moveTo(2s, scene_.at(kBowlGone)));
  }
  thumb_.run(moveTo(2s, scene_.at(kThumbGone)));
}

// ---- The net's flights ----

void NetTransfer::fly(Uniform from, Uniform to, float height, Action then) {
  scene_.put(net_, from);
  // The jump takes 2 s and is followed by a rest of 1 s, so `then` runs 3 s after the start. The
  // callers time ChngOrder at 1 s or 1.3 s, at the top of the arc or just past it.
  net_.run(jumpTo(2s, scene_.at(to), height), delay(1s), std::move(then));
}

// At the top of a flight the net passes over the rim, into the tank or out of it.
void NetTransfer::ChngOrder() {
  const bool goesIn = scene_.SceneStage == kCatchFish || scene_.DragTarget == kReturnFish;
  net_.setZ(goesIn ? kBehindGlassZ : kBeforeGlassZ);
}

}  // namespace sparkle::aquarium
