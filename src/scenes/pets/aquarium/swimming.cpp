/*
 * Turns picture names and legs into endless actions, and keeps the four fish that use them. A
 * swimmer runs two at once: FrameLoop changes its picture while SwimLoop changes its place and the
 * way it faces.
 */
#include "scenes/pets/aquarium/swimming.h"

#include <vector>

namespace sparkle::aquarium {
namespace {

std::string fishStem(std::size_t index) { return "A_Fish" + std::to_string(index + 1) + "_"; }

constexpr int kFishFrames = 12;

}  // namespace

Action FrameLoop(std::string_view stem, int frames, Seconds perFrame) {
  std::vector<std::string> pictures;
  for (int frame = 1; frame <= frames; ++frame) pictures.push_back(numbered(stem, frame));
  return forever(animate(perFrame, std::move(pictures)));
}

Action SwimLoop(const Screen& screen, const Swim& swim) {
  const auto along = [&](const Leg& leg) {
    return jumpTo(leg.time, screen.at(leg.to), leg.height);
  };
  // The turn comes after the leg, ready for the next one. A swimmer mirrored on the way out is
  // turned back for the return and mirrored again after it; the first leg relies on the flip it
  // already has.
  return forever(along(swim.out), flipX(!swim.isMirroredOut), along(swim.back),
                 flipX(swim.isMirroredOut));
}

std::string fishPicture(std::size_t index) { return numbered(fishStem(index), 1); }

Shoal::Shoal(Screen& screen, Vec2 offset) : screen_(screen) {
  for (std::size_t i = 0; i < kFishCount; ++i) {
    fish_[i] = &screen.add({.picture = fishPicture(i), .at = Place(kTankSpots[i]) + offset});
  }
}

void Shoal::putAt(const PerFish<Uniform>& spots) const {
  for (std::size_t i = 0; i < kFishCount; ++i) fish_[i]->setPosition(screen_.at(spots[i]));
}

void Shoal::swimIn(const Waters& waters) const {
  for (std::size_t i = 0; i < kFishCount; ++i) {
    Sprite& fish = *fish_[i];
    // Without this, a fish moved to the bowl would still be running its loops from the tank.
    fish.stopActions();
    fish.show();
    fish.setZ(waters.z);
    fish.setScale(screen_.scaled(waters.scale));
    fish.setFlipX(waters.swims[i].isMirroredOut);
    fish.run(FrameLoop(fishStem(i), kFishFrames, 0.2s));
    fish.run(SwimLoop(screen_, waters.swims[i]));
  }
}

}  // namespace sparkle::aquarium
