/*
 * Drives a tool's stage from slide-in to departure and calls the derived class's hooks along the
 * way. present() runs prepare() and slides the tool in, which arms the stage; pick() calls
 * taken(), move() places the probe and calls work(), and lift() calls putDown() and then asks
 * nextTarget() whether anything is left. A derived stage must return null there once its work is
 * done, or it never ends.
 */
#include "scenes/mechanics/cleaning/tool_stage.h"

namespace sparkle::cleaning {
namespace {

constexpr int kToolZ = 11;
constexpr Seconds kSlideTime = 0.75s;

}  // namespace

ToolStage::ToolStage(CleaningScene& scene, ToolCodes codes, const ToolRow& tool, End end)
    : Stage(scene, codes.stage),
      codes_(codes),
      tool_(tool),
      end_(end),
      sprite_(scene.add({.picture = tool.picture,
                         .at = tool.parked,
                         .scale = tool.scale,
                         .z = kToolZ,
                         .anchor = tool.anchor,
                         .rotation = tool.rotation})) {}

void ToolStage::present() {
  if (!tool_.canBeCaught) scene_.TouchEnable(false);
  prepare();
  ToolSlideIn();
}

void ToolStage::ToolSlideIn() {
  sprite_.run(delay(tool_.wait), moveTo(kSlideTime, scene_.at(tool_.working)), scene_.armStage());
}

void ToolStage::arm() {
  scene_.TouchEnable(true);
  // Where the tool waits, as the table places it, and the hand at its distance from there.
  scene_.pointNear(tool_.working, Place(tool_.hand).design - Place(tool_.working).design);
}

void ToolStage::pick() {
  if (!scene_.isTouched(sprite_)) return;
  scene_.CallSound(kPickClick);
  scene_.hand.hide();
  // Past its first item, a stage keeps one code in both.
  scene_.DragTarget = scene_.SceneStage == number() ? codes_.drag : scene_.SceneStage;
  taken();
}

void ToolStage::move(Vec2 finger) {
  if (tip().probeScale) probe().setScale(scene_.scaled(*tip().probeScale));
  // The probe has to be in place before work(), which tests it where it stands.
  probe().setPosition(finger + scene_.reach(tip().offset));
  if (tip().suds) scene_.TowelParticle.setPosition(finger + scene_.reach(*tip().suds));
  sprite_.setPosition(finger);
  work(probe());
}

void ToolStage::lift() {
  sprite_.setPosition(scene_.at(tool_.working));
  scene_.park(probe());
  scene_.park(scene_.TowelParticle);
  scene_.ScrubSound.stop();
  putDown();
  // With work left, SceneStage is not changed here, so the next pick carries on from the same
  // item.
  if (nextTarget()) {
    scene_.hand.show();
    return;
  }
  if (end_ == End::kCheer) scene_.LevelComplete();
  scene_.TouchEnable(false);
  scene_.hand.hide();
  scene_.advance();
  scene_.run(scene_.presentStage());
}

void ToolStage::leave() {
  sprite_.run(moveTo(kSlideTime, scene_.at(tool_.leavesTo.value_or(tool_.parked))));
  clearAway();
}

void ToolStage::scrub(bool isHit) {
  if (isHit) {
    scene_.ScrubSound.start();
  } else {
    scene_.ScrubSound.stop();
  }
}

Sprite& ToolStage::probe() const {
  return tip().probe == Tip::Probe::kToolTip ? scene_.ToolTipProbe : scene_.FingerProbe;
}

}  // namespace sparkle::cleaning
