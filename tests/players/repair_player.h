// How a child goes about repairs: she takes up one of the jobs on offer and does it.
#pragma once

#include "scenes/mechanics/repair/repair_frame.h"
#include "support/player.h"

namespace sparkle::test {

// Taps the job's handle, or carries it to its goal and works there. Empty if it cannot be seen.
Gesture doJob(const Sight& sight, const repair::Job& job);
// Any of the open jobs, so that pieces and choices come in every order.
Gesture doAnyJob(const Sight& sight, const repair::RepairFrame& frame);
// The whole player of a RepairPuzzle that offers everything as jobs.
Gesture playPuzzle(const Sight& sight);

}  // namespace sparkle::test
