// The tool panel and the things on it wait off the screen, and come and go one by one.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle::repair {

inline constexpr Prop kToolPanel{
    .picture = "ToolPanel.png", .at = Uniform{1000, 328}, .scale = 0.7f, .z = 31};
// From a thing's slot to where it waits.
inline constexpr Vec2 kOffToTheRight{800, 0};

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

// Slides each of `items` in, the first after `first` and the others `every` apart.
template <typename Items>
Seconds slideInOneByOne(Items& items, Seconds first, Seconds every = 0.25s) {
  Seconds arrival = first;
  for (PanelItem& item : items) {
    arrival = item.ToolPanelSlide(first);
    first += every;
  }
  return arrival;
}

}  // namespace sparkle::repair
