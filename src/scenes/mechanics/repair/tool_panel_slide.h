// The tool panel and the things on it wait off the screen, and come and go one by one.
#pragma once

#include <functional>
#include <initializer_list>

#include "scenes/mechanics/repair/repair_frame.h"

namespace sparkle::repair {

constexpr Prop toolPanel(Uniform at, Sizing scale = 0.6f) {
  return {.picture = "ToolPanel.png", .at = at, .scale = scale, .z = 31};
}

inline constexpr Prop kToolPanel = toolPanel({1000, 328}, 0.7f);
// From a thing's slot to where it waits.
inline constexpr Vec2 kOffToTheRight{800, 0};
inline constexpr Vec2 kFarToTheRight{900, 0};

// Each motion starts after `pause` and tells when it will be over, so that the next step can be
// timed on the scene: picking a thing up ends its motion, and must not lose that step.
class PanelItem {
 public:
  // `prop` is the thing in its slot. It is built hidden, `parking` away from there.
  PanelItem(Screen& screen, const Prop& prop, Vec2 parking = kOffToTheRight);

  Sprite& sprite() const { return sprite_; }

  // Into the slot, with a swing.
  Seconds ToolPanelSlide(Seconds pause = 0s);
  // Into the slot, evenly.
  Seconds moveIn(Seconds duration, Seconds pause = 0s);
  // Back to where it waited, where it hides.
  Seconds moveOut(Seconds duration, Seconds pause = 0s);
  Seconds moveOutTo(Place place, Seconds duration, Seconds pause = 0s);

 protected:
  Screen& screen_;
  Sprite& sprite_;

 private:
  Seconds play(Seconds pause, Action motion);

  Place slot_;
  Place parked_;
};

using PanelItems = std::initializer_list<std::reference_wrapper<PanelItem>>;

// Slides each of `items` in, the first after `first` and the others `every` apart.
template <typename Items = PanelItems>
Seconds slideInOneByOne(Items&& items, Seconds first, Seconds every = 0.25s) {
  Seconds arrival = first;
  for (PanelItem& item : items) {
    arrival = item.ToolPanelSlide(first);
    first += every;
  }
  return arrival;
}

// The panel first and then its items, with a click for each.
template <typename Items = PanelItems>
Seconds slideInWithPanel(RepairFrame& frame, PanelItem& panel, Items&& items) {
  frame.clicks(1 + static_cast<int>(items.size()));
  panel.ToolPanelSlide();
  return slideInOneByOne(items, 0.5s);
}

}  // namespace sparkle::repair
