/*
 * Builds a bar when armed and drives it hit by hit. The counter only decides when the frame goes,
 * while the caller's percentage fills the bar.
 */
#include "scenes/kit/progress_meter.h"

namespace sparkle {

void ProgressMeter::ShowProgressBar() {
  // One arm() allows one build, so further calls change nothing until the next.
  if (ProgressBarState != State::kArmed) return;
  ProgressBarState = State::kBuilt;
  ProgressPercent = 0;

  const int z = place_.z;
  Sprite& MeterHolder = screen_.add({.picture = "ProgressDummy.png", .at = place_.at, .z = z});
  MeterFrame = &screen_.addTo(MeterHolder, {.picture = "ProgresBar_1.png", .at = {28, 50}, .z = z});
  constexpr std::string_view MeterFill = "ProgresBar_2.png";
  MeterBar = &MeterFrame->addChild<engine::ProgressBar>(z - 10, screen_.assets(), MeterFill);
  MeterBar->setAnchor({0, 0});
}

void ProgressMeter::advance(float barPercentage) {
  if (!MeterFrame) return;
  // From zero, 253 hits make about 99.9, and the 254th makes about 100.3, which hides the frame.
  ProgressPercent = static_cast<float>(ProgressPercent + kRubStep);
  setVisible(ProgressPercent < 100);
  MeterBar->setPercentage(barPercentage);
}

void ProgressMeter::setVisible(bool visible) {
  if (MeterFrame) MeterFrame->setVisible(visible);
}

}  // namespace sparkle
