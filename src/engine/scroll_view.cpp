/*
 * Slides a content node by setting its position, which setOffset keeps within the range. Drags add
 * up during a step, and update turns them into a smoothed speed, from which release works out how
 * far to glide.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Seconds kFlingTime{1.0};
constexpr float kGlidePower = 4;  // A glide covers 1 - (1 - t)^4 of its way.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

ScrollView::ScrollView(Size viewSize, float contentWidth)
    : content_(addChild<Node>(0)), range_(std::max(0.f, contentWidth - viewSize.width)) {
  setSize(viewSize);
}

void ScrollView::grab() {
  content_.stopActions();
  draggedThisStep_ = fingerSpeed_ = 0;
}

void ScrollView::dragBy(float distance) {
  draggedThisStep_ += distance;
  setOffset(offset() - distance);
}

void ScrollView::release() {
  // The glide sets off at the finger's speed.
  const float way = fingerSpeed_ * static_cast<float>(kFlingTime.count()) / kGlidePower;
  // At 800 units a second the way is 800 * 1 / 4 = 200, as the curve starts at four times its
  // average speed. Less than one unit starts no glide.
  if (std::abs(way) >= 1) glideTo(offset() - way, kFlingTime);
}

void ScrollView::update(Seconds elapsed) {
  const float speed = draggedThisStep_ / static_cast<float>(elapsed.count());
  fingerSpeed_ = std::lerp(fingerSpeed_, speed, kSpeedSmoothing);
  draggedThisStep_ = 0;
}

void ScrollView::setOffset(float offset) {
  content_.setPosition({-std::clamp(offset, 0.f, range_), 0});
}

void ScrollView::glideTo(float target, Seconds duration) {
  content_.stopActions();
  content_.run(Action(duration, [=, this, from = offset()](const Action::Moment& now) {
    // The last moment lands exactly on the target. Halfway through, left is 0.5, and 0.5^4 =
    // 0.0625 of the way remains.
    const auto left = now.isLast ? 0.f : static_cast<float>(1 - now.time / duration.count());
    setOffset(std::lerp(target, from, std::pow(left, kGlidePower)));
  }));
}

}  // namespace engine
