// The root of what is on screen: a layer as large as the window, which listens to touches and keys.
#pragma once

#include <functional>
#include <vector>

#include "engine/node.h"

namespace engine {

class Scene : public Node {
 public:
  explicit Scene(Size windowSize) { setSize(windowSize); }

  // Steps every action in the scene, in the order in which they were started.
  void step(Seconds elapsed);
  void draw(Canvas& canvas);

  // Calls back once, from the next step on.
  void after(Seconds wait, std::function<void()> callback);

  // A scene's anchor is only the pivot of its scale: it does not shift the scene.
  Affine toParent() const override;

  // A listener that is switched off loses its events.
  virtual bool takesTouches() const { return true; }
  virtual bool takesKeys() const { return true; }

  // Points are in the scene's own space.
  virtual void touchBegan(Vec2 /*point*/) {}
  virtual void touchMoved(Vec2 /*point*/) {}
  virtual void touchEnded(Vec2 /*point*/) {}
  virtual void keyReleased(int /*keyCode*/) {}

 private:
  // Kept between steps only to reuse their memory.
  std::vector<Node*> nodes_;
  std::vector<Running*> running_;
};

}  // namespace engine
