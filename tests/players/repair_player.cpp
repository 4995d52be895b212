/*
 * Turns a repair frame's open jobs into gestures: playPuzzle finds the frame, doAnyJob draws one
 * job at random, and doJob carries it out. A frame with no open jobs gives an empty gesture.
 */
#include "players/repair_player.h"

#include "scenes/mechanics/repair/repair_puzzle.h"

namespace sparkle::test {
namespace {

const PlayerOf kPlayers[] = {
    {SceneId::kBedPuzzle, playPuzzle},     {SceneId::kBathPuzzle, playPuzzle},
    {SceneId::kDrawingPuzzle, playPuzzle}, {SceneId::kGuestPuzzle, playPuzzle},
    {SceneId::kKitchenPuzzle, playPuzzle}, {SceneId::kHallPuzzle, playPuzzle},
    {SceneId::kLivingPuzzle, playPuzzle},  {SceneId::kToyPuzzle, playPuzzle},
    {SceneId::kGardenPuzzle, playPuzzle},
};

}  // namespace

Gesture doJob(const Sight& sight, const repair::Job& job) {
  const auto& handle = dynamic_cast<const Sprite&>(job.handle);
  // An invisible handle cannot be grabbed by sight, so its box is pressed instead.
  Gesture gesture = handle.opacity() == 0 ? sight.underHand(handle.box()) : sight.grab(handle);
  // Without a goal the gesture stays a plain press on the handle.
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
