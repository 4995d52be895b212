/*
 * Runs both cleaning passes through the same pick, move and lift, with SceneStage choosing which
 * tool, sound and rules apply. Moves over the dirt are counted in the opacity of GlassMarker,
 * which also drives the meter. At 255 strokes the pass is marked finished and the stars burst, but
 * the stage changes only when the finger lifts. lift then goes on to the sponge after the spray
 * and to the glue after the sponge, and has the scene present that step.
 */
#include "scenes/pets/aquarium/glass_cleaning.h"

#include "scenes/mechanics/spray_trigger.h"

namespace sparkle::aquarium {

// Holds what differs between the two passes, so that the code below needs few questions about
// which tool is in hand.
struct GlassCleaning::PassRules {
  Prop tool;
  float heldScale;
  // From the finger.
  Vec2 probe;
  // What a stroke adds to the drops' opacity.
  int wetting;
  std::string_view stars;
  Step next;
};

const GlassCleaning::PassRules GlassCleaning::kSpraying{
    .tool = anchoredAt({0.5f, 0.4f}, piece("WaterSpray.png", {498, 140}, 13)),
    .heldScale = 0.85f,
    .probe = {60, 50},
    .wetting = 1,
    .stars = kGreenStars,
    .next = kSponge,
};

const GlassCleaning::PassRules GlassCleaning::kSponging{
    .tool = anchoredAt({0.5f, 0.75f}, piece("SpongeUse.png", {640, 140}, 15, 0.7f)),
    .heldScale = 0.8f,
    .probe = {0, 0},
    .wetting = -1,
    .stars = kPinkStars,
    .next = kGlue,
};

namespace {

// The count is kept as an opacity, so a pass is as long as the opacity range, 0 to 255.
constexpr int kStrokesInPass = 255;
constexpr int kHeldZ = 20;
constexpr Uniform kMiddleOfGlass{578, 326};

constexpr ChildProp kTrigger = triggerAtRest(kTriggerBehind, 0.85f);
constexpr ChildProp kSprayShadow{
    .picture = "CleanerShadow.png", .at = {53, 0}, .scale = 0.85f, .z = -1};

struct Trickle {
  Uniform from;
  Seconds time;
};
constexpr Vec2 kTrickleDown{0, -20};
constexpr Trickle kTrickles[] = {
    {{310, 364}, 0.7s}, {{360, 400}, 0.8s}, {{372, 360}, 0.9s}, {{412, 358}, 1.0s},
    {{458, 384}, 0.8s}, {{464, 300}, 0.6s}, {{348, 300}, 0.7s}, {{510, 364}, 0.7s},
    {{560, 400}, 0.8s}, {{522, 346}, 0.9s}, {{612, 358}, 1.0s}, {{650, 372}, 0.8s},
    {{612, 280}, 0.6s}, {{548, 274}, 0.7s}, {{710, 364}, 0.7s}, {{760, 400}, 0.8s},
    {{772, 360}, 0.9s}, {{812, 358}, 1.0s}, {{840, 340}, 0.8s}, {{748, 274}, 0.7s},
};

constexpr Prop drop(Uniform at, int z) { return withOpacity(0, piece("Drop.png", at, z, 0.2f)); }

// The trigger comes first, so that the mist drifts in front of it.
Sprite& addSpray(Screen& screen, const Prop& bottle) {
  Sprite& spray = screen.add(bottle);
  screen.addTo(spray, kTrigger);
  return spray;
}

constexpr Vec2 kNozzle{101, 244};
constexpr float kMistScale = 0.8f;
constexpr int kDropZ = 12;
constexpr float kProbeScale = 1.2f;
constexpr Glide kSprayToGlass{{530, 130}, {616, 330}};
constexpr Glide kSpongeToGlass{{658, 216}, {584, 360}};
constexpr Uniform kSprayGone{498, -1360};
constexpr Uniform kSpongeGone{640, -1360};

}  // namespace

// The mist and the shadow are children of the spray bottle, so spray_ has to be declared, and
// thereby built, before them. GlassMarker starts transparent, which is a count of zero.
GlassCleaning::GlassCleaning(TankScene& scene)
    : GlassMarker(scene.add(drop(kAside, -1))),
      scene_(scene),
      spray_{kSpraying, addSpray(scene, kSpraying.tool), {scene, kGush}, SprayFlag},
      sponge_{kSponging, scene.add(kSponging.tool), {scene, kScrubSound}, SpongeFlag},
      mist_(scene.addEmitterTo(spray_.tool, "cleaningSpray.plist", kNozzle, kMistScale, -1)),
      sprayShadow_(scene.addTo(spray_.tool, kSprayShadow)) {
  setMist(false);
  for (const auto& [from, time] : kTrickles) {
    GlassDrops.push_back(&scene.add(drop(from, kDropZ)));
    // The move of 0 s puts the drop back at its start, and the second lets it run down by 20.
    // Without the first, the loop would have nowhere to fall from after its first round.
    GlassDrops.back()->run(
        forever(moveTo(0s, scene.at(from)), moveTo(time, scene.at(Place(from) + kTrickleDown))));
  }
}

void GlassCleaning::presentSpray() {
  scene_.HintHand.sprite.setFlipY(false);
  scene_.HintHand.glide(kSprayToGlass);
  scene_.HintHand.showAfter(1s, scene_.touches(true));
  scene_.meter.arm();
  scene_.FingerProbe.setScale(scene_.scaled(kProbeScale));
}

void GlassCleaning::presentSponge() {
  scene_.HintHand.sprite.setFlipY(true);
  scene_.HintHand.sprite.show();
  scene_.HintHand.glide(kSpongeToGlass);
  scene_.TouchEnable(true);
  scene_.meter.arm();
  // The spray pass left the count at 255. The sponge has to begin at 0 again, or its strokes would
  // never bring the count to exactly kStrokesInPass.
  GlassMarker.setOpacity(0);
}

void GlassCleaning::pick() {
  Sprite& tool = pass().tool;
  if (!scene_.taps(tool)) return;
  scene_.DragTarget = scene_.SceneStage;
  scene_.meter.ShowProgressBar();
  scene_.HintHand.sprite.hide();
  tool.setScale(scene_.scaled(pass().rules.heldScale));
  tool.setZ(kHeldZ);
  setMist(isSpraying());
}

void GlassCleaning::setMist(bool on) {
  mist_.setVisible(on);
  sprayShadow_.setVisible(!on);
}

void GlassCleaning::move(Vec2 finger) {
  Pass& pass = this->pass();
  pass.tool.setPosition(finger);
  scene_.FingerProbe.setPosition(finger + scene_.reach(pass.rules.probe));
  Sprite& dirt = scene_.glassDirt;
  // Off the dirt a move is no stroke: the sound stops, and neither the count nor the drops change.
  if (!scene_.FingerProbe.meets(dirt)) return pass.ScrubSound.stop();

  if (!isSpraying()) dirt.setOpacity(dirt.opacity() - 1);
  // After the last stroke the finger may go on rubbing. The dirt and the drops still change then,
  // but the count stands still, so the stars come once in a pass.
  if (pass.flag == Flag::kUnfinished) countStroke();
  if (changeDrops(pass.rules.wetting)) pass.ScrubSound.start();
}

void GlassCleaning::countStroke() {
  GlassMarker.setOpacity(GlassMarker.opacity() + 1);
  // The meter runs in percent: stroke 51 gives 51 * 100 / 255 = 20.
  scene_.meter.advance(static_cast<float>(GlassMarker.opacity()) * 100 / kStrokesInPass);
  if (GlassMarker.opacity() == kStrokesInPass) ParticalCleanStars();
}

// False if there is nothing left to wipe.
bool GlassCleaning::changeDrops(int step) {
  // The drops share one opacity, so the first speaks for them all. A sponge stroke at 1 gives 0
  // and still counts as wiping, while one at 0 gives -1 and returns false, so that move does not
  // start the sound.
  const int opacity = GlassDrops.front()->opacity() + step;
  for (Sprite* drop : GlassDrops) drop->setOpacity(opacity);
  return opacity >= 0;
}

void GlassCleaning::ParticalCleanStars() {
  pass().flag = Flag::kFinished;
  scene_.run(scene_.sound(kSparkleSound),
             scene_.particles(scene_.at(kMiddleOfGlass), pass().rules.stars));
}

void GlassCleaning::lift() {
  Pass& pass = this->pass();
  const Prop& resting = pass.rules.tool;
  scene_.DragTarget = kNothingHeld;
  setMist(false);
  pass.tool.setZ(resting.z);
  scene_.put(pass.tool, resting.at);
  scene_.putAside(scene_.FingerProbe);
  scene_.HintHand.sprite.show();
  pass.ScrubSound.stop();
  // An unfinished pass keeps its stage and its count, and the next pick carries on from there.
  if (pass.flag == Flag::kUnfinished) return;

  // The pass was looked up before this line. After a spray pass, calling pass() from here on would
  // give the sponge, and the wrong tool would get its resting scale back.
  scene_.SceneStage = pass.rules.next;
  scene_.TouchEnable(false);
  pass.tool.setScale(scene_.scaled(resting.scale));
  scene_.HandMoveCall();
}

void GlassCleaning::clearAway() {
  scene_.glassDirt.setOpacity(0);
  spray_.tool.run(moveTo(2s, scene_.at(kSprayGone)));
  sponge_.tool.run(moveTo(2s, scene_.at(kSpongeGone)));
}

}  // namespace sparkle::aquarium
