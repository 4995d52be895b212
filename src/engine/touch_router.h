// Follows one touch from press to lift, and hands it to whoever it belongs to: the button and the
// scroll view under the press, or else the scene.
#pragma once

#include "engine/geometry.h"

namespace engine {

class Button;
class Scene;
class ScrollView;

// Points are on the screen. Buttons and scroll views must stay in their scene while it runs.
class TouchRouter {
 public:
  explicit TouchRouter(Scene& scene) : scene_(scene) {}

  void press(Vec2 point);
  void move(Vec2 point);
  void lift(Vec2 point);

  // Drags the scroll view that a press at `from` would, as far as to `to`, with no fling after it.
  static void scroll(Scene& scene, Vec2 from, Vec2 to);

 private:
  void tellScene(void (Scene::*handler)(Vec2), Vec2 point);

  Scene& scene_;
  Button* button_ = nullptr;
  ScrollView* scrollView_ = nullptr;
  Vec2 last_;
  bool isScrolling_ = false;
};

}  // namespace engine
