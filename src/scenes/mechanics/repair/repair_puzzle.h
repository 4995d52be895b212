// A scene that is all repairs: it builds its room and its tasks, and starts the first step.
#pragma once

#include <span>

#include "scenes/mechanics/repair/repair_frame.h"

namespace sparkle::repair {

// What most puzzles ask of the kit.
constexpr SceneTraits puzzleTraits(SceneId id, int level) {
  return {.id = id,
          .level = level,
          .celebration = Celebration::kBurstFirst,
          .ending = Ending::kCelebrate};
}

class RepairPuzzle : public SceneBase {
 public:
  const RepairFrame& frame() const { return frame_; }

 protected:
  // `room` is what stands in the room and never changes, background first.
  RepairPuzzle(Game& game, const SceneTraits& traits, std::span<const Prop> room)
      : SceneBase(game, traits), hand_(*this, kHandZ), frame_(*this, hand_) {
    for (const Prop& prop : room) add(prop);
  }

  HintHand hand_;
  RepairFrame frame_;

 private:
  static constexpr int kHandZ = 50;

  void pick() final { frame_.pick(); }
  void touchMoved(Vec2 finger) final { frame_.touchMoved(finger); }
  void touchEnded(Vec2 /*finger*/) final { frame_.touchEnded(); }
};

}  // namespace sparkle::repair
