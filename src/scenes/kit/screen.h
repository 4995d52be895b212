// What every scene of the game stands on, menus included: layout, sprites, sounds and the way out.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ports/ports.h"
#include "engine/scene.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/game.h"
#include "scenes/kit/prop.h"

namespace sparkle {

enum class Transition { kCut, kFade };

class Screen : public engine::Scene {
 public:
  Screen(Game& game, SceneId id, float TabletYOffset = Layout::kUsualTabletYOffset);

  // What has to wait until the scene's constructor has built its content. createScene calls it.
  virtual void finishSetUp() {}

  SceneId id() const { return id_; }
  Game& game() const { return game_; }
  const engine::Ports& ports() const;
  engine::AssetCache& assets() const;

  // ---- From design terms to the window ----

  const Layout& layout() const { return layout_; }
  Vec2 at(Place place) const;
  Scale scaled(Sizing sizing) const;
  // A distance in design units, such as from the finger to a tool's tip: times MinScale.
  Vec2 reach(Vec2 offset) const { return offset * layout_.MinScale; }

  // ---- Content ----

  Sprite& add(const Prop& prop);
  Sprite& addTo(Node& parent, const ChildProp& prop);
  Emitter& addEmitter(std::string_view plist, Place place, Sizing scale, int z);
  Emitter& addEmitterTo(Node& parent, std::string_view plist, Vec2 point, Scale scale, int z);

  // Gets a large picture ready for a later swap, which would otherwise hold up a frame.
  void preload(std::string_view picture);
  // The same for a family, numbered from 1 to `count`.
  void preload(std::string_view stem, int count);

  // Puts it out of sight and out of reach.
  void park(Node& node) const { node.setPosition(at(kParkSpot)); }

  // Effects play whatever the sound switch says.
  void CallSound(std::string_view name);
  // The same as a step of a sequence.
  Action sound(std::string_view name);

  // Builds the next scene and hands over to it, unless the game is already on its way elsewhere.
  void goTo(SceneId next, Transition transition);

  // The last press, in the scene's space.
  Vec2 TouchPoint;
  bool isTouched(const Node& child) const { return child.contains(TouchPoint); }

 protected:
  // Squashes the scene from its top edge, from now on, so that the bottom banner covers nothing.
  void BannerSquash();
  // Answers the press at TouchPoint.
  virtual void TouchOnSprite() {}
  // Runs once when the scene's replacement has been asked for.
  virtual void willLeave() {}

 private:
  void touchBegan(Vec2 point) final;
  void viewScale();

  Game& game_;
  SceneId id_;
  Layout layout_;
  std::vector<std::shared_ptr<const engine::Texture>> preloaded_;
};

template <std::derived_from<Screen> Kind, typename... Arguments>
std::unique_ptr<engine::Scene> createScene(Game& game, const Arguments&... arguments) {
  std::unique_ptr<Screen> scene = std::make_unique<Kind>(game, arguments...);
  scene->finishSetUp();
  return scene;
}

}  // namespace sparkle
