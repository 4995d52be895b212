// Patches of foam that pop up where something soapy rubs, and then wobble. A patch's opacity is its
// state, and every rule visits the patches in their order.
#pragma once

#include <span>
#include <vector>

#include "scenes/kit/screen.h"

namespace sparkle {

class FoamField {
 public:
  static constexpr int kUnlathered = 0;
  static constexpr int kSettled = 250;

  // Builds `patch`, transparent, at each of `places`.
  FoamField(Screen& screen, Prop patch, const auto& places)
      : screen_(screen), poppedScale_(screen.scaled(patch.scale)) {
    patch.opacity = kUnlathered;
    for (const auto& place : places) {
      patch.at = place;
      patches_.push_back(&screen.add(patch));
    }
  }
  FoamField(const FoamField&) = delete;
  FoamField& operator=(const FoamField&) = delete;

  std::span<Sprite* const> patches() const { return patches_; }
  // The first patch in this state that the probe meets, if any.
  Sprite* under(const Node& probe, int state) const;
  // The first patch that is in another state, if any.
  const Sprite* firstOtherThan(int state) const;

  // Pops up one patch under the probe.
  void lather(const Node& probe);
  // As it was built.
  void reset();

 private:
  void StartScale();

  Screen& screen_;
  Scale poppedScale_;
  std::vector<Sprite*> patches_;
};

}  // namespace sparkle
