/*
 * Draws textures as nodes: the size follows the texture, the opacity becomes the tint's alpha, and
 * without a texture nothing is drawn.
 */
#include "engine/sprite.h"

#include "engine/asset_cache.h"
#include "engine/ports/canvas.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

// setOpacity keeps the value within 0 to 255, so the cast loses nothing. The other channels stay
// at 255.
Color tintOf(const Node& node) { return {.alpha = static_cast<std::uint8_t>(node.opacity())}; }

}  // namespace

Sprite::Sprite(AssetCache& assets, std::string_view picture) : assets_(assets) {
  setAnchor(kCentre);
  setPicture(picture);
}

void Sprite::setPicture(std::string_view picture) {
  texture_ = assets_.texture(picture);
  picture_ = picture;
  setSize(texture_ ? texture_->size() : Size{});
}

Affine Sprite::mirror() const {
  // A flipped axis runs backwards from the far edge: in a picture 100 wide, x = 30 lands on 70.
  return {{flippedX_ ? -1.f : 1.f, 0},
          {0, flippedY_ ? -1.f : 1.f},
          {flippedX_ ? size().width : 0, flippedY_ ? size().height : 0}};
}

void Sprite::paint(Canvas& canvas, const Affine& toScreen) const {
  const Rect part = shownPart();
  if (texture_ && opacity() > 0 && part.width() > 0) {
    canvas.draw(*texture_, part, toScreen * mirror(), tintOf(*this));
  }
}

Rect ProgressBar::shownPart() const {
  // A picture 200 wide at 25 percent shows 50. At 0 percent the width is 0 and paint skips the
  // draw.
  return {0, 0, size().width * percentage_ / 100, size().height};
}

Label::Label(AssetCache& assets, std::string_view text, const TextStyle& style)
    : texture_(assets.text(text, style)) {
  setAnchor(kCentre);
  if (texture_) setSize(texture_->size());
}

void Label::paint(Canvas& canvas, const Affine& toScreen) const {
  if (texture_) canvas.draw(*texture_, Rect::of(size()), toScreen, tintOf(*this));
}

}  // namespace engine
