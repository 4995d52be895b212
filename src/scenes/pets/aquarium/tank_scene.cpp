/*
 * Builds the tank's close-up and gives its tasks their shared tools. Depth comes from z: the back
 * of the tank is at 2, the water at 4, the front at 10, the lid and the dirt at 11. A task sets
 * SceneStage and ends its animation with presentStep(), whereupon the derived scene's
 * HandMoveCall() shows that step.
 */
#include "scenes/pets/aquarium/tank_scene.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/probe.h"

namespace sparkle::aquarium {
namespace {

constexpr SceneTraits kTraits{
    .id = SceneId::kLevelAquerium,
    .level = 13,
    .moreAppsParking = {1135950, 590},
    .meter = {.at = {568, 550}, .z = 50},
    .particleZ = 50,
    .TabletYOffset = 75,
    .yesTransition = Transition::kCut,
    .moreOrder = MoreOrder::kBannerThenPage,
    .keypad = Keypad::kOwnListener,
    .logsSetUp = false,
};

constexpr Prop kFixtures[] = {
    backdrop("AquariumBG.png"),
    piece("BigTable.png", {568, 136}, 1),
    piece("A_BackPart.png", {568, 354}, 2),
    piece("A_Front_part.png", {568, 353}, 10),
};
// Anchored at its bottom, so that it drains by shrinking.
constexpr Prop kMurkyWater =
    withOpacity(250, anchoredAt({0.5f, 0}, piece("A_Wate2.png", {570, 216}, 4)));

constexpr Prop kToolPanel = piece("A_ToolPanel.png", {568, 52}, 2, 1);
constexpr Prop kLid = piece("A_Top.png", {566, 490}, 11);
constexpr Prop kGlassDirt = piece("A_Front_GlassDirt.png", {568, 351}, 11);
constexpr Prop kProbe = fingerProbe(0.8f, 150);
constexpr Prop kHand = hidden(piece("Hand.png", kAside, 200, 1));
constexpr float kHandPressed = 0.9f;

}  // namespace

TankHand::TankHand(Screen& screen) : sprite(screen.add(kHand)), screen_(screen) {}

void TankHand::pulseAt(Uniform point) {
  sprite.stopActions();
  sprite.setPosition(screen_.at(point));
  sprite.run(pulse(0.5s, screen_.scaled(kHandPressed), screen_.scaled(1)));
}

void TankHand::glide(const Glide& way) {
  sprite.stopActions();
  sprite.setPosition(screen_.at(way.from));
  sprite.run(shuttle(screen_.at(way.from), screen_.at(way.to), way.time));
}

void TankHand::showAfter(Seconds wait, Action then) {
  // Runs beside the current motion, so it has to be called after pulseAt() or glide(), which would
  // cancel it. The action in then waits for the hand to appear: with touches(true), the child's
  // turn starts only once the hand is seen.
  sprite.run(delay(wait), appear(), std::move(then));
}

void TankHand::dismiss() {
  sprite.stopActions();
  sprite.hide();
}

TankScene::TankScene(Game& game)
    : SceneBase(game, kTraits),
      toolPanel(add(kToolPanel)),
      water(add(kMurkyWater)),
      TankFish(*this),
      lid(add(kLid)),
      glassDirt(add(kGlassDirt)),
      FingerProbe(add(kProbe)),
      HintHand(*this) {
  // The members above are set up first, in the order of their declaration. They can already call
  // add(), because the base class is complete by then.
  for (const Prop& fixture : kFixtures) add(fixture);
}

Action TankScene::presentStep() {
  // The call is made when the sequence reaches it, not when it is built, so the scene must outlive
  // the action.
  return call([this] { HandMoveCall(); });
}

bool TankScene::taps(const Node& node) {
  if (!isTouched(node)) return false;
  click();
  return true;
}

}  // namespace sparkle::aquarium
