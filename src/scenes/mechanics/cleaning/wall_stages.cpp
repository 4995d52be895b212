/*
 * Turns the moves of a tool into changes on a Wall, which is first sprayed and then wiped.
 * Spraying reads its progress from the stains through isDry() and needs no counter, whereas both
 * kinds of wiping soak every drop first and rub against the scene's meter. The stages share their
 * results through the wall's sprites.
 */
#include "scenes/mechanics/cleaning/wall_stages.h"

#include "scenes/mechanics/rub.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::cleaning {
namespace {

constexpr int kStrokeHandZ = 20;

}  // namespace

// ---- Spraying ----

SprayStage::SprayStage(CleaningScene& scene, ToolCodes codes, const Wall& wall, const ToolRow& tool,
                       int triggerZ)
    : ToolStage(scene, codes, tool), wall_(wall), trigger_(scene, this->tool(), triggerZ) {}

const Node* SprayStage::nextTarget() const {
  for (std::size_t stain = 0; stain < wall_.stains.size(); ++stain) {
    if (wall_.isDry(stain)) return &wall_.WaterDrop(stain);
  }
  return nullptr;
}

void SprayStage::taken() {
  for (std::size_t stain = 0; stain < wall_.stains.size(); ++stain) {
    // A drag taken up again shows hints just for the stains that are still dry.
    wall_.stains[stain].ItemHint.setVisible(wall_.isDry(stain));
  }
}

void SprayStage::work(const Node& probe) {
  for (std::size_t stain = 0; stain < wall_.stains.size(); ++stain) {
    // Where two dry drops overlap under the probe, the earlier one is wetted and the return below
    // leaves the other for a later move.
    if (!wall_.isDry(stain) || !probe.meets(wall_.WaterDrop(stain))) continue;
    wall_.wet(stain);
    trigger_.squeeze();
    return;
  }
}

// ---- Wiping stain by stain ----

void WipeStage::prepare() {
  wall_.soak();
  // The base's version still has to run, as it pulses the hints and arms the meter.
  RubStage::prepare();
}

// ---- Wiping the whole wall ----

WholeWallStage::WholeWallStage(CleaningScene& scene, ToolCodes codes, const Wall& wall,
                               const ToolRow& tool, const WholeWall& wipe)
    : ToolStage(scene, codes, tool, End::kQuiet),
      StrokeHintHand(scene, kStrokeHandZ),
      wall_(wall),
      wipe_(wipe) {
  // The sweep is set up once; afterwards the hand is merely shown and hidden as the tool is taken
  // and put down.
  StrokeHintHand.sweep(wipe.strokeFrom, wipe.strokeTo, wipe.strokeOut, wipe.strokeBack);
  StrokeHintHand.hide();
}

void WholeWallStage::prepare() {
  wall_.soak();
  scene_.meter.arm();
}

void WholeWallStage::taken() {
  scene_.meter.ShowProgressBar();
  StrokeHintHand.show();
}

void WholeWallStage::work(const Node& probe) {
  const bool isHit = probe.meets(stain());
  scrub(isHit);
  if (!isHit) return;
  if (stain().opacity() == 0) {
    if (wipe_.parksStain) scene_.park(stain());
  } else if (RubProgress(stain(), scene_.meter) && !isWiped_) {
    // isWiped_ limits the burst to one, even if RubProgress reports success again before the
    // stain's opacity is 0.
    ParticalCleanStars();
  }
  // Each hit on the stain wears down all the drops, wherever on the wall the probe is.
  for (std::size_t drop = 0; drop < wall_.stains.size(); ++drop) wall_.fadeDrop(drop);
}

void WholeWallStage::ParticalCleanStars() {
  isWiped_ = true;
  StrokeHintHand.hide();
  std::vector<Vec2> points;
  for (const Stretched burst : wipe_.bursts) points.push_back(scene_.at(burst));
  scene_.run(SuccessBursts(scene_, points));
}

}  // namespace sparkle::cleaning
