/*
 * Advances a scene by one step: sweep drops what has ended and lists the rest, then actions play
 * in starting order, then nodes update.
 */
#include "engine/scene.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scene::step(Seconds elapsed) {
  nodes_.clear();
  running_.clear();
  sweep(nodes_, running_);
  std::ranges::sort(running_, {}, &Running::startOrder);

  for (Running* running : running_) {
    // A callback earlier in this loop may have stopped it.
    if (running->stopped) continue;
    running->time += elapsed.count();
    const bool isOver = running->action.isOverAt(running->time);
    running->action.play({*running->node, running->time, isOver, running->stopped});
    if (isOver) running->stopped = true;
  }
  for (Node* node : nodes_) node->update(elapsed);
}

void Scene::draw(Canvas& canvas) {
  visitVisible([&](const Node& node, const Affine& toScreen) { node.paint(canvas, toScreen); });
}

void Scene::after(Seconds wait, std::function<void()> callback) {
  run(delay(wait), call(std::move(callback)));
}

Affine Scene::toParent() const {
  Affine map = Node::toParent();
  // Undoes the anchor's shift. At position 0, 800 wide, anchored at 0.5 and scaled by 2, the
  // origin is -800 + 400 = -400, so the middle stays at 400.
  map.origin = map.origin + Vec2{anchor().x * size().width, anchor().y * size().height};
  return map;
}

}  // namespace engine
