/*
 * Builds each node's transform on its parent's, and keeps children ordered by z so that a walk
 * over them draws back to front. Stopping an action or removing a node only sets a flag, which the
 * walks and hasActions heed at once. The flagged objects stay allocated until sweep erases them,
 * so a callback can stop or remove what the current step still points to.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine Node::toParent() const {
  Affine map{{scale_.x, 0}, {0, scale_.y}, {}};
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Scale comes first, then the clockwise turn: at 90 degrees the x axis points to (0, -1).
    map = Affine{{cosine, -sine}, {sine, cosine}, {}} * map;
  }
  // Shifts the map so that the anchor lands on the position. With size 100 by 50, anchor 0.5 on
  // both axes, position (200, 100) and scale 2, the origin is (100, 50).
  map.origin = position_ - map.direction({anchor_.x * size_.width, anchor_.y * size_.height});
  return map;
}

// The root answers with the identity, so its own place and scale are left out, unlike in toScreen.
Affine Node::toScene() const { return parent_ ? parent_->toScene() * toParent() : Affine{}; }

Affine Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

void Node::adopt(std::unique_ptr<Node> child, int z) {
  child->parent_ = this;
  child->z_ = z;
  insertByZ(std::move(child));
}

void Node::insertByZ(std::unique_ptr<Node> child) {
  const auto place = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
  children_.insert(place, std::move(child));
}

void Node::setZ(int z) {
  if (z == z_) return;
  z_ = z;
  if (!parent_) return;
  const auto place = std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> self = std::move(*place);
  // The slot holds null after the move and must go before insertByZ searches, which reads z
  // through the pointers.
  parent_->children_.erase(place);
  parent_->insertByZ(std::move(self));
}

void Node::removeFromParent() {
  stopActions();
  // visitAll starts below this node, so the node's own actions need the separate call above.
  visitAll(&Node::stopActions);
  removed_ = true;
}

void Node::visitVisible(const Visitor& visit, const Affine& parentToScreen) {
  if (!visible_ || removed_) return;
  const Affine toScreen = parentToScreen * toParent();
  if (toScreen.determinant() == 0) return;
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) {
    (*child)->visitVisible(visit, toScreen);
  }
  visit(*this, toScreen);
  for (; child != children_.end(); ++child) (*child)->visitVisible(visit, toScreen);
}

void Node::visitAll(const std::function<void(Node&)>& visit) const {
  for (const auto& child : children_) {
    if (child->removed_) continue;
    visit(*child);
    child->visitAll(visit);
  }
}

void Node::start(Action action) {
  thread_local std::uint64_t started = 0;
  actions_.push_back(std::make_unique<Running>(Running{std::move(action), this, ++started}));
}

void Node::stopActions() {
  for (const auto& running : actions_) running->stopped = true;
}

bool Node::hasActions() const { return !std::ranges::all_of(actions_, &Running::stopped); }

void Node::sweep(std::vector<Node*>& nodes, std::vector<Running*>& actions) {
  std::erase_if(actions_, [](const auto& running) { return running->stopped; });
  std::erase_if(children_, [](const auto& child) { return child->removed_; });
  nodes.push_back(this);
  for (const auto& running : actions_) actions.push_back(running.get());
  for (const auto& child : children_) child->sweep(nodes, actions);
}

}  // namespace engine
