// A thing in a scene: it has a place, owns its children and owns the actions that run on it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;

class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // ---- Place ----

  // Where the anchor lies, counted from the parent's bottom-left corner.
  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  // The point that is placed, scaled and turned about, in shares of the size.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Scale scale() const { return scale_; }
  void setScale(Scale scale) { scale_ = scale; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  Size size() const { return size_; }

  // The node's own rectangle in its parent's space, whatever its visibility and without children.
  Rect box() const { return toParent()(Rect::of(size_)); }
  bool contains(Vec2 pointInParent) const { return box().contains(pointInParent); }
  // Whether the boxes of two siblings overlap or touch.
  bool meets(const Node& sibling) const { return box().intersects(sibling.box()); }

  virtual Affine toParent() const;
  // Into the scene's own space, in which the scene's children are placed and touches arrive.
  Affine toScene() const;
  Affine toScreen() const;

  // ---- Look ----

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  // An exact byte, which saturates. Children do not inherit it.
  int opacity() const { return opacity_; }
  void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

  // ---- Family ----

  // Negative z draws behind the parent, equal z in order of arrival.
  template <std::derived_from<Node> Child, typename... Arguments>
  Child& addChild(int z, Arguments&&... arguments) {
    auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
    Child& added = *child;
    adopt(std::move(child), z);
    return added;
  }
  int z() const { return z_; }
  // A change of z counts as a new arrival.
  void setZ(int z);
  // The node is gone at once, and is destroyed before the next step.
  void removeFromParent();
  Node* parent() const { return parent_; }

  // Calls `visit(node, toScreen)` for this node and all below it that are visible, back to front.
  // The visitor must not change the tree.
  using Visitor = std::function<void(Node&, const Affine&)>;
  void visitVisible(const Visitor& visit, const Affine& parentToScreen = {});
  // Calls `visit` for every node below this one, hidden ones too.
  void visitAll(const std::function<void(Node&)>& visit) const;

  // ---- Actions ----

  // Runs the actions one after the other, from the next step on.
  template <std::same_as<Action>... Rest>
  void run(Action first, Rest... rest) {
    if constexpr (sizeof...(rest) == 0) {
      start(std::move(first));
    } else {
      start(sequence(std::move(first), std::move(rest)...));
    }
  }
  // Drops the node's actions where they are, with their pending calls. Children keep theirs.
  void stopActions();
  bool hasActions() const;

 protected:
  void setSize(Size size) { size_ = size; }

  // Once a step, after the actions, for nodes with a life of their own.
  virtual void update(Seconds /*elapsed*/) {}
  virtual void paint(Canvas& /*canvas*/, const Affine& /*toScreen*/) const {}

 private:
  friend class Scene;

  struct Running {
    Action action;
    Node* node;
    std::uint64_t startOrder;
    double time = 0;
    bool stopped = false;
  };

  void adopt(std::unique_ptr<Node> child, int z);
  void insertByZ(std::unique_ptr<Node> child);
  void start(Action action);
  // Destroys what has ended or been removed, and lists what is left. Nothing is destroyed anywhere
  // else, so callbacks are free to stop any action and remove any node.
  void sweep(std::vector<Node*>& nodes, std::vector<Running*>& actions);

  Vec2 position_;
  Vec2 anchor_;
  Scale scale_;
  float rotation_ = 0;
  Size size_;
  int opacity_ = 255;
  int z_ = 0;
  bool visible_ = true;
  bool removed_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;  // Back to front.
  std::vector<std::unique_ptr<Running>> actions_;
};

}  // namespace engine
