// Scenes are designed on a screen of 1136 x 640. A point carries the rule by which it is laid out
// on the real window, and a scale its kind, because one scene mixes them.
#pragma once

#include "scenes/kit/vocabulary.h"

namespace sparkle {

inline constexpr Size kDesignSize{1136, 640};

// A design point that keeps its relative place on any window.
struct Stretched {
  float x = 0;
  float y = 0;
};

// A design point on the design screen scaled evenly, so that it keeps its distance to its fellows.
struct Uniform {
  float x = 0;
  float y = 0;
};

// Either, for tables in which the rule varies.
struct Place {
  constexpr Place(Stretched point = {}) : design{point.x, point.y}, isUniform(false) {}
  constexpr Place(Uniform point) : design{point.x, point.y}, isUniform(true) {}

  // Moved by design units, under the same rule.
  friend constexpr Place operator+(Place place, Vec2 offset) {
    place.design = place.design + offset;
    return place;
  }

  Vec2 design;
  bool isUniform;
};

// Where things wait out of sight and out of reach.
inline constexpr Stretched kParkSpot{20000, 20000};
inline constexpr Stretched kScreenCentre{568, 320};

// A scale that follows each axis of the window, as a background's does.
struct PerAxis {
  Scale factor = 1;
};

// A scale in design terms. Plain numbers are multiples of MinScale, and keep a picture's shape.
struct Sizing {
  constexpr Sizing(float both = 1) : factor(both) {}
  constexpr Sizing(float x, float y) : factor(x, y) {}
  constexpr Sizing(PerAxis scale) : factor(scale.factor), isPerAxis(true) {}

  Scale factor;
  bool isPerAxis = false;
};

class Layout {
 public:
  static constexpr float kUsualTabletYOffset = 90;

  explicit Layout(Size window, float TabletYOffset = kUsualTabletYOffset);

  Vec2 GetPositionMin(Vec2 design) const { return {design.x * ScaleX, design.y * ScaleY}; }
  Vec2 GetPositionMinCompress(Vec2 design) const { return design * MinScale + uniformOrigin_; }

  const Size WindowSize;
  const float ScaleX;
  const float ScaleY;
  const float MinScale;

 private:
  Vec2 uniformOrigin_;
};

}  // namespace sparkle
