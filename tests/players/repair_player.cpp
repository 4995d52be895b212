#include "players/repair_player.h"

#include "scenes/mechanics/repair/repair_puzzle.h"

namespace sparkle::test {
namespace {

const PlayerOf kBedPuzzle{SceneId::kBedPuzzle, playPuzzle};
const PlayerOf kBathPuzzle{SceneId::kBathPuzzle, playPuzzle};
const PlayerOf kDrawingPuzzle{SceneId::kDrawingPuzzle, playPuzzle};
const PlayerOf kGuestPuzzle{SceneId::kGuestPuzzle, playPuzzle};
const PlayerOf kKitchenPuzzle{SceneId::kKitchenPuzzle, playPuzzle};
const PlayerOf kHallPuzzle{SceneId::kHallPuzzle, playPuzzle};
const PlayerOf kLivingPuzzle{SceneId::kLivingPuzzle, playPuzzle};
const PlayerOf kToyPuzzle{SceneId::kToyPuzzle, playPuzzle};
const PlayerOf kGardenPuzzle{SceneId::kGardenPuzzle, playPuzzle};

}  // namespace

Gesture doJob(const Sight& sight, const repair::Job& job) {
  const auto& handle = dynamic_cast<const Sprite&>(job.handle);
  Gesture gesture = handle.opacity() == 0 ? sight.underHand(handle.box()) : sight.grab(handle);
  if (const auto goal = job.goal()) gesture.rub(*goal, job.hitsToGo());
  return gesture;
}

Gesture doAnyJob(const Sight& sight, const repair::RepairFrame& frame) {
  const std::vector<repair::Job*> jobs = frame.openJobs();
  if (jobs.empty()) return {};
  return doJob(sight, *jobs[sight.random.below(static_cast<int>(jobs.size()))]);
}

Gesture playPuzzle(const Sight& sight) {
  return doAnyJob(sight, dynamic_cast<const repair::RepairPuzzle&>(sight.scene()).frame());
}

}  // namespace sparkle::test
