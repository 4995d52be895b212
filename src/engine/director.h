// Runs one scene at a time in fixed steps. This is the host's door: time, touches and keys go in
// here, and frames come out.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/application.h"
#include "engine/asset_cache.h"
#include "engine/ports/ports.h"
#include "engine/scene.h"
#include "engine/touch_router.h"

namespace engine {

using FingerId = long long;

inline constexpr int kBackKey = 6;

class Director {
 public:
  explicit Director(const Ports& ports);

  // ---- For the host ----

  bool launch(Application& application);
  void enterBackground();
  void enterForeground();

  // Takes as many steps as fit into the real time that has passed, but only a few after a stall.
  // Returns their number.
  int advance(Seconds elapsed);
  Seconds untilNextStep() const { return interval_ - owed_; }
  void step();
  // Draws a frame over a canvas that the host has cleared to black.
  void draw();
  // The scene that is drawn: in the second half of a fade, the one that is coming.
  Scene* shownScene() const { return fadeProgress() < 0.5 ? running_.get() : next_.get(); }
  bool isAnimating() const { return animating_; }
  bool hasEnded() const { return ended_; }

  // Points are pixels of the view, from its top-left corner.
  void fingerDown(FingerId finger, Vec2 point);
  void fingerMoved(FingerId finger, Vec2 point);
  // Also for a cancelled touch.
  void fingerUp(FingerId finger);
  // Lifts whichever finger is down, as when the window loses the focus.
  void liftFinger();
  // A mouse wheel or a touchpad's swipe of `distance` pixels across: it drags the scroll view
  // under `point` as a finger would, but flings nothing, taps nothing, and goes by while a finger
  // is down.
  void scrollWheel(Vec2 point, float distance);
  void keyReleased(int keyCode);

  // ---- For the game ----

  const Ports& ports() const { return ports_; }
  AssetCache& assets() { return assets_; }

  bool hasView() const { return viewSize_.has_value(); }
  void createView(std::string_view title);
  Size windowSize() const { return viewSize_.value_or(Size{}); }

  void setAnimationInterval(Seconds interval) { interval_ = interval; }
  void stopAnimation() { animating_ = false; }
  void startAnimation();
  void end() { ended_ = true; }

  // Takes effect at the next step: at once, or through black in `fade`. Ignored while another
  // replacement is under way.
  void replaceScene(std::unique_ptr<Scene> scene, Seconds fade = {});
  bool isReplacingScene() const { return next_ != nullptr; }
  Scene* runningScene() const { return running_.get(); }

 private:
  bool takesInput() const { return running_ && !next_ && animating_ && !ended_; }
  Vec2 toScreen(Vec2 viewPoint) const { return {viewPoint.x, windowSize().height - viewPoint.y}; }
  double fadeProgress() const { return faded_ > Seconds{} ? faded_ / fade_ : 0; }
  void deliverPendingMove();
  void stepReplacement();

  Ports ports_;
  AssetCache assets_;
  Application* application_ = nullptr;
  GlAttributes glAttributes_;
  std::optional<Size> viewSize_;

  Seconds interval_{1.0 / 60};
  Seconds owed_{};
  bool animating_ = true;
  bool ended_ = false;

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> next_;
  Seconds fade_{};
  Seconds faded_{};

  // The one finger that counts. Points are on the screen, y up.
  struct Touch {
    FingerId finger;
    Vec2 delivered;
    Vec2 latest;
    TouchRouter router;
  };
  std::optional<Touch> touch_;
};

}  // namespace engine
