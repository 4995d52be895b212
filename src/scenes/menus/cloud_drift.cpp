/*
 * Sends three clouds drifting leftwards in an endless loop. A first pass takes a cloud from its
 * starting place out to its left limit, and the repeated passes then carry it across from the
 * right limit.
 */
#include "scenes/menus/cloud_drift.h"

namespace sparkle::menus {
namespace {

struct Cloud {
  Stretched start;
  float scale;
  bool flipX = false;
  Seconds firstPass;
  float leftX;
  float rightX;
};

constexpr std::array<Cloud, 3> kClouds{{
    {.start = {852, 617}, .scale = 0.7f, .firstPass = 20s, .leftX = -250, .rightX = 1400},
    {.start = {184, 621},
     .scale = 0.8f,
     .flipX = true,
     .firstPass = 4s,
     .leftX = -130,
     .rightX = 1266},
    {.start = {568, 601}, .scale = 0.6f, .firstPass = 10s, .leftX = -130, .rightX = 1266},
}};
// The first passes have times of their own because they cover less ground: the third cloud goes
// 698 units in 10 seconds, then 1396 in 20, which keeps its speed.
constexpr Seconds kLaterPasses = 20s;

Action pass(const Screen& screen, const Cloud& cloud, Seconds duration) {
  // The jump back to the right takes no time, so it must happen where the cloud is out of view.
  return sequence(moveTo(duration, screen.at(Stretched{cloud.leftX, cloud.start.y})),
                  moveTo(0s, screen.at(Stretched{cloud.rightX, cloud.start.y})));
}

}  // namespace

std::array<Sprite*, 3> CloudDrift(Screen& screen, int z) {
  std::array<Sprite*, 3> sprites{};
  for (std::size_t i = 0; i < kClouds.size(); ++i) {
    const Cloud& cloud = kClouds[i];
    sprites[i] = &screen.add({.picture = "Cloud.png",
                              .at = cloud.start,
                              .scale = cloud.scale,
                              .z = z,
                              .flipX = cloud.flipX});
    sprites[i]->run(pass(screen, cloud, cloud.firstPass),
                    forever(pass(screen, cloud, kLaterPasses)));
  }
  return sprites;
}

}  // namespace sparkle::menus
