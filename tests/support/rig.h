// The whole game on fake ports, launched and stepped by hand. Touches go in through the host's
// door.
#pragma once

#include <functional>
#include <string_view>

#include "app/sparkle_app.h"
#include "engine/director.h"
#include "scenes/kit/scene_base.h"
#include "support/fake_ports.h"

namespace sparkle::test {

inline constexpr Seconds kStep{1.0 / 60};

struct RigOptions {
  Size window = kDesignSize;
  unsigned seed = 1;
  // Real ones in place of the fakes. The canvas and the assets come together.
  engine::Canvas* canvas = nullptr;
  engine::Assets* assets = nullptr;
  engine::Audio* audio = nullptr;
};

// One thing that was done to a rig, with one finger.
struct Deed {
  enum Kind { kPress, kMove, kLift, kBack, kStep } kind;
  // In the view's pixels, as the director takes them.
  Vec2 point;
};

// The fakes are its members: rig.audio.played, rig.java.calls, rig.settings.get("Unlock_7").
class Rig : public FakePorts {
 public:
  // Stands on the title screen.
  explicit Rig(const RigOptions& options = {});

  // Cuts to a scene, which has then taken its first step.
  void open(SceneId id);
  void open(std::unique_ptr<engine::Scene> scene);

  Screen& screen() const { return dynamic_cast<Screen&>(*director.runningScene()); }
  SceneBase& scene() const { return dynamic_cast<SceneBase&>(screen()); }
  // Null in a menu.
  SceneBase* activity() const { return dynamic_cast<SceneBase*>(director.runningScene()); }
  // The frontmost visible sprite with this picture, else a hidden one. Throws if there is none.
  Sprite& sprite(std::string_view picture) const;

  bool shows(std::string_view picture) const;
  int stage() const { return scene().SceneStage; }
  Vec2 at(Place place) const { return screen().at(place); }

  void step();
  void wait(Seconds time);
  // False if `condition` has not come true within `limit`.
  bool waitUntil(const std::function<bool()>& condition, Seconds limit = 30s);

  // Points are in the running scene's space. A move and a tap each take one step.
  void press(Vec2 point, engine::FingerId finger = 0);
  void move(Vec2 point, engine::FingerId finger = 0);
  void lift(engine::FingerId finger = 0);
  void tap(Vec2 point);
  void tap(std::string_view picture);
  void take(std::string_view picture);
  // Exactly `moves` move events, at `finger` and a pixel beside it in turn.
  void rubAt(Vec2 finger, int moves);
  // A press, one move and a lift.
  void carry(Vec2 from, Vec2 to);
  void carry(const Node& node, Vec2 to);
  void carry(std::string_view picture, Vec2 to) { carry(sprite(picture), to); }
  void pressBack() { perform({Deed::kBack}); }
  void perform(const Deed& deed, engine::FingerId finger = 0);

  bool isFingerDown() const { return lastFinger_.has_value(); }
  // How often an effect has been played.
  int timesPlayed(std::string_view sound) const;
  // A point of the screen in the view's pixels, as the director takes them.
  Vec2 toView(Vec2 point) const;

  SparkleApp app;
  engine::Director director;
  std::function<void()> afterEachStep;
  std::function<void(const Deed&)> afterEachDeed;

 private:
  engine::Ports portsFor(const RigOptions& options);

  std::optional<engine::FingerId> lastFinger_;
  bool isAside_ = false;
};

// A node's box in the scene's space, however deep it hangs.
inline Rect sceneBox(const Node& node) { return node.toScene()(Rect::of(node.size())); }
inline Vec2 centreOf(const Node& node) { return sceneBox(node).centre(); }

}  // namespace sparkle::test
