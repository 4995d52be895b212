// A stage that waits for one tap on the thing under the hand, and the tap that leaves a scene.
#pragma once

#include <optional>

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::cleaning {

inline constexpr int StageExit = 9;

struct Pointing {
  Stretched at;
  // The hand is flipped and points up.
  bool fromBelow = false;
  bool staysAfterTap = false;
};

struct Tap {
  const Sprite& target;
  Pointing hand;
  // Before the child is let in, such as to put a probe where it serves as the target.
  std::function<void()> onArm = [] {};
  std::function<void()> onTap;
};

// It has nothing to present: whatever comes before it arms it.
class TapStage : public Stage {
 public:
  TapStage(CleaningScene& scene, int number, Tap tap)
      : Stage(scene, number), tap_(std::move(tap)) {}

  void arm() final;
  void pick() final;

  const Sprite& target() const { return tap_.target; }

 private:
  Tap tap_;
};

struct Exit {
  int stage = StageExit;
  Pointing hand;
  SceneId leadsTo;
  // What SceneStage becomes at the tap, if it changes.
  std::optional<int> stageLeaving{};
};

// A tap on the ExitItem fades to another scene.
class ExitStage final : public TapStage {
 public:
  ExitStage(CleaningScene& scene, const Exit& exit, const Sprite& ExitItem);
};

}  // namespace sparkle::cleaning
