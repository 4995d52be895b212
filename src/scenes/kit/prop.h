// A sprite as a row of a table.
#pragma once

#include <string_view>

#include "scenes/kit/layout.h"

namespace sparkle {

template <typename Point, typename Factor>
struct BasicProp {
  std::string_view picture;
  Point at{};
  Factor scale = 1;
  int z = 0;
  Vec2 anchor{0.5f, 0.5f};
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
  int opacity = kOpaque;
  bool visible = true;
};

// A child of the scene, in design terms.
using Prop = BasicProp<Place, Sizing>;
// A child of another node, in that node's own pixels from its bottom-left corner.
using ChildProp = BasicProp<Vec2, Scale>;

// A picture that fills the window.
constexpr Prop backdrop(std::string_view picture, int z = 0) {
  return {.picture = picture, .at = kScreenCentre, .scale = PerAxis{1}, .z = z};
}

// A row that a function has made, with one field changed.
constexpr Prop hidden(Prop prop) {
  prop.visible = false;
  return prop;
}

constexpr Prop withOpacity(int opacity, Prop prop) {
  prop.opacity = opacity;
  return prop;
}

constexpr Prop anchoredAt(Vec2 anchor, Prop prop) {
  prop.anchor = anchor;
  return prop;
}

}  // namespace sparkle
