/*
 * Moves the two halves of the bin together and gives thrown pieces their fall between them. The
 * halves stand at z 7 and 9, so a piece at kInsideZ, which is 8, is covered by the front half
 * only.
 */
#include "scenes/mechanics/cleaning/dustbin.h"

namespace sparkle::cleaning {
namespace {

constexpr float kBinY = 102;
constexpr float kMouthY = 150;
constexpr float kHandY = 252;
constexpr float kThrowY = 170;
// In pixels of the window, whatever its size.
constexpr float kThrowHeight = 50;

Prop binHalf(std::string_view picture, const BinPlace& place, int z) {
  return {.picture = picture, .at = Stretched{place.parked, kBinY}, .z = z};
}

}  // namespace

// BinMouth is built at its final place and does not slide with the halves.
Dustbin::Dustbin(CleaningScene& scene, const BinPlace& place)
    : BinMouth(scene.add({.picture = "Dummy.png",
                          .at = Stretched{place.mouth, kMouthY},
                          .scale = {0.3f, 0.8f},
                          .z = 100,
                          .opacity = 0})),
      scene_(scene),
      place_(place),
      back_(scene.add(binHalf("DustbinDown.png", place, kInsideZ - 1))),
      front_(scene.add(binHalf("DustbinUp.png", place, kInsideZ + 1))) {}

void Dustbin::slideIn(Action then) const {
  const Action slide =
      easeBackOut(moveTo(place_.slideTime, scene_.at(Stretched{place_.rest, kBinY})));
  front_.run(slide);
  // Only one half carries `then`; given to both, it would run twice.
  back_.run(slide, std::move(then));
}

void Dustbin::slideOut() const {
  const Action slide = moveTo(place_.slideTime, scene_.at(Stretched{place_.parked, kBinY}));
  front_.run(slide);
  back_.run(slide);
}

void Dustbin::pointHand() const { scene_.hand.pointAt(Stretched{place_.hand, kHandY}); }

// The piece moves to height 170 at once, but the fall to 150 starts only when the caller runs the
// returned action. It shrinks to nothing during one full turn.
Action Dustbin::BinThrow(Sprite& piece) const {
  piece.setPosition(landing(kThrowY));
  return together(jumpTo(1s, landing(kMouthY), kThrowHeight), scaleTo(1s, 0), turnBy(1s, 360));
}

void BinsInStage::present() {
  // The turn has to pass first, because presentStage() presents whichever stage is current when
  // the slide ends. Otherwise that would be this stage, and the bin would slide in again.
  scene_.advance();
  scene_.TouchEnable(false);
  bin.slideIn(scene_.presentStage());
}

}  // namespace sparkle::cleaning
