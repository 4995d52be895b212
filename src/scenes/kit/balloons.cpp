/*
 * Keeps twenty balloon sprites parked and hidden, and starts them all in one call. Each then
 * follows its own row of the table, which gives its wait, its speed and where it enters and
 * leaves.
 */
#include "scenes/kit/balloons.h"

#include <algorithm>

namespace sparkle {
namespace {

struct Flight {
  float startX;
  Seconds wait;
  Seconds rise;
  float endX;
};

// Row and sprite share an index. The fifteenth flight ends last, at 5.0 + 6.0 = 11.0 s, just
// inside the 11.1 s of kAllGone, so a longer one needs that raised too.
constexpr std::array<Flight, Balloons::kCount> BalloonFlights{{
    {64, 0.2s, 6.7s, 64},     {178, 3.4s, 4.7s, 408},   {290, 1.0s, 4.6s, 755},
    {408, 3.6s, 5.5s, 178},   {524, 1.2s, 6.2s, 525},   {639, 0.3s, 6.2s, 865},
    {753, 4.0s, 5.0s, 290},   {865, 2.6s, 4.5s, 640},   {1000, 0.7s, 4.0s, 1000},
    {1077, 1.1s, 4.0s, 1080}, {64, 1.2s, 6.7s, 64},     {178, 4.4s, 4.7s, 408},
    {290, 4.0s, 4.6s, 755},   {408, 2.6s, 5.5s, 178},   {524, 5.0s, 6.0s, 525},
    {639, 3.3s, 6.2s, 865},   {753, 2.0s, 5.0s, 290},   {865, 3.6s, 4.5s, 640},
    {1000, 0.7s, 4.0s, 1000}, {1077, 1.1s, 4.0s, 1080},
}};
// Numbers count from 1, and each must stand here once, or its balloon never flies.
constexpr std::array kLaunchOrder{1,  4,  7,  2,  5,  8,  3,  6,  9,  10,
                                  11, 14, 17, 12, 15, 18, 13, 16, 19, 20};
constexpr float kBelowScreen = -200;
constexpr float kAboveScreen = 900;

}  // namespace

Balloons::Balloons(Screen& screen) : screen_(screen) {
  for (int i = 0; i < kCount; ++i) {
    sprites_[i] = &screen.add({.picture = numbered("balloon", i + 1),
                               .at = kParkSpot,
                               .scale = 0.8f,
                               .z = 500,
                               .visible = false});
  }
}

void Balloons::sendUp() {
  for (const int number : kLaunchOrder) {
    const Flight& flight = BalloonFlights[number - 1];
    Sprite& balloon = *sprites_[number - 1];
    balloon.setPosition(screen_.at(Stretched{flight.startX, kBelowScreen}));
    // It appears before the wait, so that anyVisible() counts a balloon that has yet to rise.
    balloon.run(appear(), delay(flight.wait),
                moveTo(flight.rise, screen_.at(Stretched{flight.endX, kAboveScreen})), vanish());
  }
}

bool Balloons::anyVisible() const { return std::ranges::any_of(sprites_, &Sprite::isVisible); }

}  // namespace sparkle
