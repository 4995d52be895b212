/*
 * Keeps a thing hidden at its parking place and moves it to its slot and back. The motions all go
 * through play(), which adds the pause and returns the total time for the caller to schedule by.
 */
#include "scenes/mechanics/repair/tool_panel_slide.h"

#include <utility>

namespace sparkle::repair {
namespace {

constexpr Seconds kSlideTime = 0.5s;

}  // namespace

PanelItem::PanelItem(Screen& screen, const Prop& prop, Vec2 parking)
    : screen_(screen), sprite_(screen.add(prop)), slot_(prop.at), parked_(prop.at + parking) {
  // A slot at (1000, 328) with parking (800, 0) waits at (1800, 328).
  sprite_.hide();
  sprite_.setPosition(screen.at(parked_));
}

Seconds PanelItem::ToolPanelSlide(Seconds pause) {
  return play(pause, sequence(appear(), easeBackInOut(moveTo(kSlideTime, screen_.at(slot_)))));
}

Seconds PanelItem::moveIn(Seconds duration, Seconds pause) {
  return play(pause, sequence(appear(), moveTo(duration, screen_.at(slot_))));
}

Seconds PanelItem::moveOut(Seconds duration, Seconds pause) {
  return moveOutTo(parked_, duration, pause);
}

Seconds PanelItem::moveOutTo(Place place, Seconds duration, Seconds pause) {
  return play(pause, sequence(moveTo(duration, screen_.at(place)), vanish()));
}

Seconds PanelItem::play(Seconds pause, Action motion) {
  // The duration is read before the motion is moved away. A pause of 0.25s and a motion of 0.5s
  // give 0.75s.
  const Seconds over = pause + Seconds{motion.duration()};
  sprite_.run(delay(pause), std::move(motion));
  return over;
}

}  // namespace sparkle::repair
