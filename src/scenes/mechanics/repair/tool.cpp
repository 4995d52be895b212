/*
 * Moves a tool between its rest in the panel and the hand, and runs the job around it. The looks
 * at rest are noted before a grip is applied, so that dropGrip() can restore them. ToolJob drives
 * the tool: pick() applies the grip, move() places tool and tip before the subclass tests for
 * contact, and lift() puts the tool back before anything else is started.
 */
#include "scenes/mechanics/repair/tool.h"

#include <utility>

#include "engine/asset_cache.h"
#include "scenes/kit/motions.h"

namespace sparkle::repair {

Tool::Tool(RepairFrame& frame, const ToolSpec& design)
    : PanelItem(frame.scene, design.panel, design.parking),
      frame(frame),
      grip(design.grip),
      design_(design),
      inHand_(&sprite_) {
  loadGrip();
  if (design.inUse) {
    carryInstead(screen_.add(*design.inUse));
  } else {
    // The sprite is still parked off its slot here, so the resting place comes from the design and
    // not from the sprite.
    noteRest(screen_.at(design.returnsTo.value_or(design.panel.at)));
  }
}

void Tool::carryInstead(Sprite& item) {
  inHand_ = &item;
  item.hide();
  noteRest(item.position());
}

void Tool::noteRest(Vec2 position) {
  rest_ = {inHand_->picture(), position, inHand_->scale(), inHand_->z(), inHand_->anchor()};
}

void Tool::loadGrip() {
  gripPicture_ = grip.picture.empty() ? nullptr : screen_.assets().texture(grip.picture);
}

// ---- Waiting ----

void Tool::ArmingStep() {
  // The grip may have changed for this task.
  loadGrip();
  frame.scene.TouchEnable(true);
  IdlePulse();
}

void Tool::IdlePulse() {
  // A delayed call can come when the tool has already been taken, and a pulse would then change
  // its size in the hand.
  if (frame.held() && &frame.held()->handle == &sprite_) return;
  const auto& [first, second, each] = design_.pulse;
  sprite_.run(pulse(each, screen_.scaled(first), screen_.scaled(second)));
}

void Tool::takeOverFrom(Tool& used) {
  used.sprite_.setOpacity(kOutOfPlay);
  sprite_.setOpacity(kOpaque);
}

void Tool::keepStill() {
  sprite_.stopActions();
  // A pulse may be stopped halfway, so the size is set again.
  sprite_.setScale(screen_.scaled(design_.panel.scale));
}

// ---- In the hand ----

void Tool::ToolPick() {
  keepStill();
  // Hiding comes before showing: without a separate sprite in use, both lines act on the same one,
  // and it must end up visible.
  sprite_.setVisible(design_.staysInPanel);
  inHand_->show();
  if (!grip.picture.empty()) inHand_->setPicture(grip.picture);
  if (grip.scale) inHand_->setScale(screen_.scaled(*grip.scale));
  if (grip.z) inHand_->setZ(*grip.z);
  if (grip.anchor) inHand_->setAnchor(*grip.anchor);
}

void Tool::follow(Vec2 finger) {
  inHand_->setPosition(finger + screen_.reach(grip.offset));
  if (!grip.tip) return;
  const Vec2 tip = finger + screen_.reach(grip.tip->offset);
  frame.FingerProbe.setScale(screen_.scaled(grip.tip->scale));
  frame.FingerProbe.setPosition(tip);
  if (grip.tip->hasSuds) frame.showSuds(tip);
}

bool Tool::meets(const Node& target) const {
  // The probe is only where the last follow() put it, so follow() has to come first.
  return (grip.tip ? frame.FingerProbe : *inHand_).meets(target);
}

// The reverse of follow(). If reach() left offsets unchanged, a centre of (460, 326) and a tip at
// (-130, -40) would put the finger at (590, 366).
Vec2 Tool::aimAt(const Node& target) const {
  return target.box().centre() - screen_.reach(grip.tip ? grip.tip->offset : grip.offset);
}

void Tool::dropGrip() {
  inHand_->setPicture(rest_.picture);
  inHand_->setScale(rest_.scale);
  inHand_->setZ(rest_.z);
  inHand_->setAnchor(rest_.anchor);
}

void Tool::ReturnToPanel() {
  work(false);
  dropGrip();
  // dropGrip() has just restored the old z, so this one must come after it.
  if (design_.returnZ) inHand_->setZ(*design_.returnZ);
  inHand_->setPosition(rest_.position);
  inHand_->hide();
  sprite_.show();
}

// ---- The job ----

ToolJob::ToolJob(Tool& tool, int code, std::optional<Hint> hint, Callback done)
    : Job(tool.sprite(), code),
      tool_(tool),
      frame_(tool.frame),
      hint_(hint),
      done_(std::move(done)) {}

void ToolJob::pick() {
  if (hint_) frame_.HandMoveCall(*hint_);
  tool_.ToolPick();
  picked();
}

void ToolJob::move(Vec2 finger) {
  tool_.follow(finger);
  moved();
}

void ToolJob::lift() {
  frame_.hand.hide();
  tool_.ReturnToPanel();
  if (target()) tool_.IdlePulse();
  lifted();
  // The target is asked for again after lifted(), and `done` comes last, when the tool is already
  // at rest.
  if (!target() && done_) done_();
}

std::optional<Vec2> ToolJob::goal() const {
  if (const Node* next = target()) return tool_.aimAt(*next);
  return std::nullopt;
}

}  // namespace sparkle::repair
