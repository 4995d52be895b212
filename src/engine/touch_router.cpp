/*
 * A press picks the topmost button and scroll view under the point, and moves and the lift act on
 * that pick, so press comes first. A touch starts as a possible tap and stays a drag once it has
 * gone far enough sideways. With neither picked, the scene gets the points in its own units.
 */
#include "engine/touch_router.h"

#include <cmath>

#include "engine/button.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"

namespace engine {
namespace {

// How far a small finger may wobble, in the scroll view's units, before its tap becomes a drag.
constexpr float kTapSlack = 14;

bool covers(const Node& node, Vec2 screenPoint) {
  const auto point = node.toScreen().unmap(screenPoint);
  return point && Rect::of(node.size()).contains(*point);
}

template <typename Widget>
Widget* topmostAt(Scene& scene, Vec2 point) {
  Widget* topmost = nullptr;
  scene.visitVisible([&](Node& node, const Affine&) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (widget && covers(node, point)) topmost = widget;
  });
  return topmost;
}

bool isInside(const Node& node, const Node* ancestor) {
  return node.parent() && (node.parent() == ancestor || isInside(*node.parent(), ancestor));
}

}  // namespace

void TouchRouter::press(Vec2 point) {
  last_ = point;
  button_ = topmostAt<Button>(scene_, point);
  scrollView_ = topmostAt<ScrollView>(scene_, point);
  // A button over a scroll view but not inside it takes the touch alone, so dragging from it
  // scrolls nothing.
  if (button_ && !isInside(*button_, scrollView_)) scrollView_ = nullptr;
  if (scrollView_) scrollView_->grab();
  tellScene(&Scene::touchBegan, point);
}

void TouchRouter::move(Vec2 point) {
  tellScene(&Scene::touchMoved, point);
  if (!scrollView_) return;
  const Affine toScreen = scrollView_->toScreen();
  const auto from = toScreen.unmap(last_), to = toScreen.unmap(point);
  // Until the slack is passed, last_ stays at the press, so slow moves add up: from 100, a move to
  // 110 does nothing, and one to 115 drags by all 15.
  if (!from || !to || (!isScrolling_ && std::abs(to->x - from->x) < kTapSlack)) return;
  isScrolling_ = true;
  scrollView_->dragBy(to->x - from->x);
  last_ = point;
}

void TouchRouter::lift(Vec2 point) {
  tellScene(&Scene::touchEnded, point);
  if (isScrolling_) {
    scrollView_->release();
  } else if (button_ && covers(*button_, point)) {
    button_->tap();
  }
}

void TouchRouter::scroll(Scene& scene, Vec2 from, Vec2 to) {
  TouchRouter router(scene);
  router.scrollView_ = topmostAt<ScrollView>(scene, from);
  const Button* button = topmostAt<Button>(scene, from);
  if (!router.scrollView_ || (button && !isInside(*button, router.scrollView_))) return;
  router.scrollView_->grab();
  router.last_ = from;
  // Set beforehand, so that move drags even by less than the slack.
  router.isScrolling_ = true;
  router.move(to);
}

void TouchRouter::tellScene(void (Scene::*handler)(Vec2), Vec2 point) {
  if (button_ || scrollView_ || !scene_.takesTouches()) return;
  if (const auto inScene = scene_.toScreen().unmap(point)) (scene_.*handler)(*inScene);
}

}  // namespace engine
