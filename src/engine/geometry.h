// Points, boxes and transforms of the plane. The y axis runs up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

// A scale factor for each axis; one number sets both.
struct Scale {
  constexpr Scale(float both = 1) : x(both), y(both) {}
  constexpr Scale(float x, float y) : x(x), y(y) {}
  friend constexpr bool operator==(Scale, Scale) = default;

  float x;
  float y;
};

// An upright box. Its edges belong to it.
struct Rect {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  constexpr float width() const { return right - left; }
  constexpr float height() const { return top - bottom; }
  constexpr bool hasArea() const { return width() > 0 && height() > 0; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  constexpr bool contains(Vec2 p) const {
    return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
  }
  constexpr bool intersects(const Rect& other) const {
    return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
  }
  // Its width or height is negative if the boxes are apart.
  constexpr Rect overlap(const Rect& other) const {
    return {std::max(left, other.left), std::max(bottom, other.bottom),
            std::min(right, other.right), std::min(top, other.top)};
  }
  // The point of the box that is nearest to `p`.
  constexpr Vec2 clamp(Vec2 p) const {
    return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
  }
  constexpr Rect grown(float margin) const {
    return {left - margin, bottom - margin, right + margin, top + margin};
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  constexpr Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 p) const { return origin + direction(p); }

  // The smallest upright box around the mapped `box`.
  constexpr Rect operator()(const Rect& box) const {
    const Vec2 a = (*this)(Vec2{box.left, box.bottom}), b = (*this)(Vec2{box.right, box.bottom});
    const Vec2 c = (*this)(Vec2{box.left, box.top}), d = (*this)(Vec2{box.right, box.top});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
            std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
  }

  // First `inner`, then `outer`.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.direction(inner.xAxis), outer.direction(inner.yAxis), outer(inner.origin)};
  }

  constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  friend constexpr bool operator==(const Affine&, const Affine&) = default;

  // The point that maps to `p`; none if the plane is flattened, as by a scale of 0.
  constexpr std::optional<Vec2> unmap(Vec2 p) const {
    const float det = determinant();
    if (det == 0) return std::nullopt;
    const Vec2 d = p - origin;
    return Vec2{(d.x * yAxis.y - d.y * yAxis.x) / det, (d.y * xAxis.x - d.x * xAxis.y) / det};
  }
};

// Not premultiplied.
struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

}  // namespace engine
