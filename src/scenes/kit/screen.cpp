/*
 * Turns props written in design units into nodes that fit the window, and handles sounds, presses
 * and the change of scene. A prop added to the scene goes through at() and scaled() before dress()
 * sets the rest, while a child of another node keeps its own numbers. A press is stored in
 * TouchPoint before TouchOnSprite answers it, so isTouched always tests the latest press.
 */
#include "scenes/kit/screen.h"

#include "engine/director.h"

namespace sparkle {
namespace {

constexpr Seconds kFadeTime = 1s;

template <typename Point, typename Factor>
Sprite& dress(Sprite& sprite, const BasicProp<Point, Factor>& prop, Vec2 position, Scale scale) {
  sprite.setPosition(position);
  sprite.setScale(scale);
  sprite.setAnchor(prop.anchor);
  sprite.setRotation(prop.rotation);
  sprite.setFlipX(prop.flipX);
  sprite.setFlipY(prop.flipY);
  sprite.setOpacity(prop.opacity);
  sprite.setVisible(prop.visible);
  return sprite;
}

}  // namespace

Screen::Screen(Game& game, SceneId id, float TabletYOffset)
    : Scene(game.director.windowSize()), game_(game), id_(id), layout_(size(), TabletYOffset) {}

const engine::Ports& Screen::ports() const { return game_.director.ports(); }
engine::AssetCache& Screen::assets() const { return game_.director.assets(); }

Vec2 Screen::at(Place place) const {
  return place.isUniform ? layout_.GetPositionMinCompress(place.design)
                         : layout_.GetPositionMin(place.design);
}

// The factor multiplies the layout's scale: with a MinScale of 1.2, a factor of 0.5 gives 0.6 on
// both axes. Per-axis sizing takes ScaleX and ScaleY instead and may distort the picture.
Scale Screen::scaled(Sizing sizing) const {
  const Scale unit = sizing.isPerAxis ? Scale{layout_.ScaleX, layout_.ScaleY} : layout_.MinScale;
  return {unit.x * sizing.factor.x, unit.y * sizing.factor.y};
}

Sprite& Screen::add(const Prop& prop) {
  auto& sprite = addChild<Sprite>(prop.z, assets(), prop.picture);
  return dress(sprite, prop, at(prop.at), scaled(prop.scale));
}

// Position and scale stay unconverted because they are relative to the parent, which carries its
// own scale.
Sprite& Screen::addTo(Node& parent, const ChildProp& prop) {
  auto& sprite = parent.addChild<Sprite>(prop.z, assets(), prop.picture);
  return dress(sprite, prop, prop.at, prop.scale);
}

Emitter& Screen::addEmitter(std::string_view plist, Place place, Sizing scale, int z) {
  return addEmitterTo(*this, plist, at(place), scaled(scale), z);
}

Emitter& Screen::addEmitterTo(Node& parent, std::string_view plist, Vec2 point, Scale scale,
                              int z) {
  auto& emitter = parent.addChild<Emitter>(z, assets(), plist);
  emitter.setPosition(point);
  emitter.setScale(scale);
  return emitter;
}

// The stored pointer keeps the texture loaded for as long as this screen lives.
void Screen::preload(std::string_view picture) { preloaded_.push_back(assets().texture(picture)); }

void Screen::preload(std::string_view stem, int count) {
  for (int number = 1; number <= count; ++number) preload(numbered(stem, number));
}

void Screen::CallSound(std::string_view name) {
  ports().audio.playEffect(name, engine::Playback::kOnce);
}

// The step owns a copy of the name, since it may run after the caller's characters are gone.
Action Screen::sound(std::string_view name) {
  return call([this, name = std::string(name)] { CallSound(name); });
}

void Screen::goTo(SceneId next, Transition transition) {
  // A second request is dropped before willLeave, so the hook does not run again for it.
  if (game_.director.isReplacingScene()) return;
  willLeave();
  game_.director.replaceScene(game_.createScene(next, game_),
                              transition == Transition::kFade ? kFadeTime : 0s);
}

void Screen::touchBegan(Vec2 point) {
  TouchPoint = point;
  TouchOnSprite();
}

void Screen::BannerSquash() {
  // Anchored at the top edge, the scene shrinks upwards and frees the room at the bottom.
  setAnchor({0.5f, 1});
  viewScale();
  // On a node of its own, so that stopping the scene's actions does not stop it.
  addChild<Node>(0).run(forever(call([this] { viewScale(); })));
}

void Screen::viewScale() { setScale({scale().x, game_.ads.scaleMyView()}); }

}  // namespace sparkle
