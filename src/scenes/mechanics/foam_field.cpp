/*
 * Takes patches through three states held in their opacity: kUnlathered, then kPopping while a
 * patch grows from nothing, then kSettled while it wobbles without end. lather() starts the
 * growth, whose closing call runs StartScale(), and reset() returns every patch to the first
 * state.
 */
#include "scenes/mechanics/foam_field.h"

#include <algorithm>
#include <array>

namespace sparkle {
namespace {

constexpr int kPopping = 255;

constexpr std::array<Sizing, 5> kWobble{{{1.1f, 1}, {1, 1.1f}, {1.1f, 1}, {1, 1.1f}, {1, 1}}};
// Neighbours take different rows, so that the foam does not heave as one.
constexpr Seconds kWobbleTimes[][kWobble.size()] = {
    {1.0s, 0.8s, 1.0s, 0.9s, 1.0s}, {0.9s, 1.0s, 0.8s, 1.0s, 0.7s}, {1.1s, 0.9s, 0.7s, 1.0s, 0.8s},
    {1.0s, 0.9s, 1.0s, 0.7s, 1.0s}, {1.0s, 1.0s, 1.0s, 1.0s, 1.0s},
};

}  // namespace

Sprite* FoamField::under(const Node& probe, int state) const {
  const auto found = std::ranges::find_if(patches_, [&](const Sprite* patch) {
    return patch->opacity() == state && probe.meets(*patch);
  });
  return found == patches_.end() ? nullptr : *found;
}

const Sprite* FoamField::firstOtherThan(int state) const {
  const auto found = std::ranges::find_if(
      patches_, [state](const Sprite* patch) { return patch->opacity() != state; });
  return found == patches_.end() ? nullptr : *found;
}

void FoamField::lather(const Node& probe) {
  Sprite* patch = under(probe, kUnlathered);
  if (!patch) return;
  patch->setScale(0);
  // Leaving kUnlathered at once keeps the next move from popping the same patch again.
  patch->setOpacity(kPopping);
  patch->run(scaleTo(0.2s, poppedScale_), call([this] { StartScale(); }));
}

void FoamField::reset() {
  for (Sprite* patch : patches_) {
    // Without this, a wobble would go on changing the scale, and a pop under way would still call
    // StartScale().
    patch->stopActions();
    patch->setScale(poppedScale_);
    patch->setOpacity(kUnlathered);
  }
}

// Each pop settles one patch: the first that is popping, which need not be its own.
void FoamField::StartScale() {
  const auto patch = std::ranges::find(patches_, kPopping, &Sprite::opacity);
  if (patch == patches_.end()) return;
  // There are five rows of times, so the patch at index 7 takes row 7 % 5 = 2.
  const auto& times = kWobbleTimes[(patch - patches_.begin()) % std::ssize(kWobbleTimes)];
  std::vector<Action> wobble;
  for (std::size_t i = 0; i < kWobble.size(); ++i) {
    wobble.push_back(scaleTo(times[i], screen_.scaled(kWobble[i])));
  }
  (*patch)->setOpacity(kSettled);
  (*patch)->run(forever(sequence(std::move(wobble))));
}

}  // namespace sparkle
