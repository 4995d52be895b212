/*
 * Drives the running scene from the host's clock and input. advance turns real time into fixed
 * steps, and each step delivers the finger's latest move, carries on a replacement and then steps
 * the scenes; draw shows the result. Input reaches a scene only while takesInput holds, so none
 * arrives between replaceScene and the swap. A delivered touch can itself start a replacement,
 * which is why the condition is asked again after a delivery.
 */
#include "engine/director.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kMostStepsAtOnce = 4;
constexpr Seconds kRoundingSlack{1e-9};

}  // namespace

Director::Director(const Ports& ports) : ports_(ports), assets_(ports.assets, ports.log) {}

bool Director::launch(Application& application) {
  application_ = &application;
  glAttributes_ = application.glAttributes();
  return application.launch(*this);
}

void Director::enterBackground() {
  liftFinger();
  application_->enterBackground(*this);
}

void Director::enterForeground() { application_->enterForeground(*this); }

void Director::createView(std::string_view title) {
  viewSize_ = ports_.canvas.open(title, glAttributes_);
}

void Director::startAnimation() {
  animating_ = true;
  owed_ = {};
}

int Director::advance(Seconds elapsed) {
  if (!animating_) return 0;
  // The debt is capped, so a stall of 1 s at 1/60 s a step gives four steps and the rest is
  // forgotten.
  owed_ = std::min(owed_ + elapsed, interval_ * kMostStepsAtOnce);
  int steps = 0;
  for (; owed_ + kRoundingSlack >= interval_; owed_ -= interval_, ++steps) step();
  return steps;
}

void Director::step() {
  if (!animating_ || ended_) return;
  // Read before the move is delivered: a replacement that the move starts must wait for the next
  // step.
  const bool replacementIsDue = isReplacingScene();
  deliverPendingMove();
  if (replacementIsDue) stepReplacement();
  if (running_) running_->step(interval_);
  // After a swap faded_ is zero, so this skips the emptied next_; the new scene has had its step
  // as running_.
  if (replacementIsDue && faded_ > Seconds{}) next_->step(interval_);
}

void Director::replaceScene(std::unique_ptr<Scene> scene, Seconds fade) {
  if (isReplacingScene()) return;
  next_ = std::move(scene);
  fade_ = fade;
}

void Director::stepReplacement() {
  touch_.reset();
  faded_ += interval_;
  if (faded_ + kRoundingSlack < fade_) return;
  running_ = std::move(next_);
  faded_ = {};
  ports_.canvas.sceneReplaced();
}

void Director::draw() {
  if (Scene* shown = shownScene()) shown->draw(ports_.canvas);
  if (const double progress = fadeProgress(); progress > 0) {
    // Darkness rises to 1 at half the fade and falls again: a progress of 0.25 gives 0.5. Full
    // black hides the change of shownScene at the middle.
    const double darkness = 1 - std::abs(2 * progress - 1);
    ports_.canvas.cover({0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * darkness))});
  }
}

void Director::fingerDown(FingerId finger, Vec2 point) {
  if (!Rect::of(windowSize()).contains(point)) return;
  liftFinger();
  // The lift above may have tapped something that replaces the scene.
  if (!takesInput()) return;
  const Vec2 pressed = toScreen(point);
  touch_.emplace(Touch{finger, pressed, pressed, TouchRouter(*running_)});
  touch_->router.press(pressed);
}

void Director::fingerMoved(FingerId finger, Vec2 point) {
  if (touch_ && touch_->finger == finger) {
    touch_->latest = toScreen(Rect::of(windowSize()).clamp(point));
  }
}

void Director::fingerUp(FingerId finger) {
  if (touch_ && touch_->finger == finger) liftFinger();
}

void Director::liftFinger() {
  // Delivered first, so that the lift happens where the finger last was.
  deliverPendingMove();
  if (touch_ && takesInput()) touch_->router.lift(touch_->delivered);
  touch_.reset();
}

void Director::scrollWheel(Vec2 point, float distance) {
  if (touch_ || !takesInput() || !Rect::of(windowSize()).contains(point)) return;
  TouchRouter::scroll(*running_, toScreen(point), toScreen(point + Vec2{distance, 0}));
}

// Rubbing counts moves, so a fast mouse must not make more of them than a slow one.
void Director::deliverPendingMove() {
  if (!touch_ || touch_->latest == touch_->delivered || !takesInput()) return;
  touch_->delivered = touch_->latest;
  touch_->router.move(touch_->delivered);
}

void Director::keyReleased(int keyCode) {
  if (takesInput() && running_->takesKeys()) running_->keyReleased(keyCode);
}

}  // namespace engine
