#include "scenes/washing/car_wash/hose_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sparkle::car_wash {
namespace {

constexpr std::string_view kLinkPicture = "HoseLink.png";
// Enough links for the longest way the hose can take, laid this far apart.
constexpr int kLinks = 220;
constexpr float kSpacing = 8;
// How far the hose hangs below its ends, as a share of the width between them, and the bounds of
// that, in design units. Straight under the reel it hangs nearly straight.
constexpr float kSag = 0.5f;
constexpr float kLeastSag = 40;
constexpr float kMostSag = 360;
// Slack hose lies on the floor here, above the kerb.
constexpr float kFloor = 30;
// Once the grip is this far off the right edge, the hose is wound in and nothing of it shows.
constexpr float kWoundIn = 40;
constexpr int kSamples = 48;

Vec2 bezier(const std::array<Vec2, 4>& p, float t) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

}  // namespace

HoseLine::HoseLine(Screen& screen, const Sprite& gun, Ends ends)
    : screen_(screen), gun_(gun), ends_(ends) {
  const Scale scale = screen.scaled(1);
  for (int i = 0; i < kLinks; ++i) {
    links_.push_back(&screen.addTo(*this, {.picture = kLinkPicture, .scale = scale}));
  }
  lay();
}

void HoseLine::update(Seconds /*elapsed*/) { lay(); }

void HoseLine::lay() {
  const float m = screen_.layout().MinScale;
  const Vec2 grip = gun_.toScene()(ends_.grip);
  const Vec2 reel = screen_.at(ends_.reel);
  setVisible(gun_.isVisible() && grip.x < screen_.layout().WindowSize.width + kWoundIn * m);
  // The gun rests far more than it moves, and the reel never does.
  if (!isVisible() || grip == laidFor_) return;
  laidFor_ = grip;

  // It leaves the grip downwards and comes off the bottom of the drum.
  const float sag = std::clamp(kSag * std::abs(reel.x - grip.x), kLeastSag * m, kMostSag * m);
  const std::array<Vec2, 4> controls{grip, grip - Vec2{0, sag * 0.6f}, reel - Vec2{0, sag * 0.8f},
                                     reel};
  const float floor = screen_.at(Stretched{0, kFloor}).y;
  std::array<Vec2, kSamples + 1> path;
  std::array<float, kSamples + 1> along{};
  for (int i = 0; i <= kSamples; ++i) {
    const Vec2 point = bezier(controls, static_cast<float>(i) / kSamples);
    path[i] = {point.x, std::max(point.y, floor)};
    if (i > 0) along[i] = along[i - 1] + (path[i] - path[i - 1]).length();
  }

  const float spacing = std::max(kSpacing * m, along.back() / (kLinks - 1));
  std::size_t segment = 1;
  for (int link = 0; link < kLinks; ++link) {
    Sprite& sprite = *links_[link];
    const float distance = static_cast<float>(link) * spacing;
    sprite.setVisible(distance <= along.back());
    if (!sprite.isVisible()) continue;
    while (segment < kSamples && along[segment] < distance) ++segment;
    const Vec2 from = path[segment - 1], to = path[segment];
    const float span = along[segment] - along[segment - 1];
    const float share = span > 0 ? (distance - along[segment - 1]) / span : 0;
    sprite.setPosition(from + (to - from) * share);
    const Vec2 heading = to - from;
    sprite.setRotation(-std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>);
  }
}

}  // namespace sparkle::car_wash
