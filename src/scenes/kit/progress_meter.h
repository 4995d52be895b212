// The bar at the top of the screen that shows how far a rubbing task has come. A scene arms it,
// builds a fresh bar with ShowProgressBar, and then drives that bar hit by hit.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle {

struct MeterPlace {
  Stretched at{620, 585};
  int z = 150;
};

// Driving a meter that was never built does nothing.
class ProgressMeter {
 public:
  // What one hit adds to the counter if 254 hits finish an item.
  static constexpr double kRubStep = 0.395;

  ProgressMeter(Screen& screen, MeterPlace place) : screen_(screen), place_(place) {}

  void arm() { ProgressBarState = State::kArmed; }
  // Builds an empty meter if it is armed. An earlier one stays as it was left.
  void ShowProgressBar();

  // One hit: counts kRubStep, shows the frame until the counter is full, and sets the bar.
  void advance(float barPercentage);
  void setVisible(bool visible);

  bool isVisible() const { return MeterFrame && MeterFrame->isVisible(); }
  float percentage() const { return MeterBar ? MeterBar->percentage() : 0; }

  // The counter that decides when the frame goes; the bar is set apart from it.
  float ProgressPercent = 0;

 private:
  enum class State { kNeverArmed, kArmed, kBuilt };

  Screen& screen_;
  MeterPlace place_;
  State ProgressBarState = State::kNeverArmed;
  Sprite* MeterFrame = nullptr;
  engine::ProgressBar* MeterBar = nullptr;
};

}  // namespace sparkle
