// Nodes that show one texture: a picture, a line of text, or a picture cropped as a bar.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/ports/assets.h"

namespace engine {

class AssetCache;

// As large as its picture, and anchored at its centre.
class Sprite : public Node {
 public:
  Sprite(AssetCache& assets, std::string_view picture);

  const std::string& picture() const { return picture_; }
  // Takes the new picture's size and keeps all else.
  void setPicture(std::string_view picture);

  // A flip mirrors the picture alone: not the anchor, the box or the children.
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }
  void setFlipX(bool flipped) { flippedX_ = flipped; }
  void setFlipY(bool flipped) { flippedY_ = flipped; }
  // From the picture's pixels into the sprite's space.
  Affine mirror() const;

 protected:
  void paint(Canvas& canvas, const Affine& toScreen) const override;
  virtual Rect shownPart() const { return Rect::of(size()); }

 private:
  AssetCache& assets_;
  std::string picture_;
  std::shared_ptr<const Texture> texture_;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

// Shows the left part of its picture.
class ProgressBar final : public Sprite {
 public:
  using Sprite::Sprite;

  float percentage() const { return percentage_; }
  void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

 private:
  Rect shownPart() const override;

  float percentage_ = 0;
};

// A line of text, anchored at its centre.
class Label final : public Node {
 public:
  Label(AssetCache& assets, std::string_view text, const TextStyle& style);

 private:
  void paint(Canvas& canvas, const Affine& toScreen) const override;

  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine
