// What the tasks of the tank's close-up share: its steps, the tank itself, the hand and the probe.
#pragma once

#include "scenes/kit/scene_base.h"
#include "scenes/pets/aquarium/swimming.h"

namespace sparkle::aquarium {

// The values of SceneStage, in the order of play. While a thing is held, DragTarget is its step.
enum Step {
  kLiftLid = 1,
  kCatchFish = 2,
  kCarryToBowl = 3,
  kBringPipe = 4,
  kDrain = 5,
  kStopDraining = 6,
  kThrowGarbage = 7,
  kSpray = 8,
  kSponge = 9,
  kGlue = 101,
  kRefill = 10,
  kStopFilling = 12,
  kNetFromBowl = 13,
  kReturnFish = 14,
  kPutNetAway = 15,
  kDecorate = 16,
};

// Where the things of this scene wait out of reach.
inline constexpr Uniform kAside{2000, 2000};

// A picture of the close-up, most of which share one scale.
constexpr Prop piece(std::string_view picture, Uniform at, int z, Sizing scale = 0.85f) {
  return {.picture = picture, .at = at, .scale = scale, .z = z};
}

// The way along which the hand shows a drag.
struct Glide {
  Uniform from;
  Uniform to;
  Seconds time = 1s;
};

// This hand keeps its visibility and its flip from one motion to the next.
class TankHand {
 public:
  explicit TankHand(Screen& screen);

  // Each motion repeats for ever, and replaces the last one along with a pending showAfter().
  void pulseAt(Uniform point);
  void glide(const Glide& way);
  void showAfter(Seconds wait, Action then = delay(0s));
  void dismiss();

  Sprite& sprite;

 private:
  Screen& screen_;
};

class TankScene : public SceneBase {
 public:
  // Presents the step that SceneStage names.
  virtual void HandMoveCall() = 0;
  // The same as a step of a sequence.
  Action presentStep();

  // Whether the press is on `node`, which then clicks.
  bool taps(const Node& node);
  void click() { CallSound(kPickClick); }
  void put(Node& node, Place place) const { node.setPosition(at(place)); }
  void putAside(Node& node) const { put(node, kAside); }

  Sprite& toolPanel;
  Sprite& water;
  const Shoal TankFish;
  Sprite& lid;
  Sprite& glassDirt;
  Sprite& FingerProbe;
  TankHand HintHand;

 protected:
  explicit TankScene(Game& game);
};

}  // namespace sparkle::aquarium
