// A scene that is a list of stages, played in the order in which they were added. It holds what the
// stages share, and hands the finger to the stage whose turn it is.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "scenes/kit/scene_base.h"
#include "scenes/mechanics/cleaning/items.h"
#include "scenes/mechanics/hint_hand.h"
#include "scenes/mechanics/looped_sound.h"

namespace sparkle::cleaning {

class CleaningScene;

// The FingerProbe as it is built, and whenever something is carried to the bin or a bag.
inline constexpr float kSmallProbeScale = 0.4f;

class Stage {
 public:
  Stage(CleaningScene& scene, int number) : scene_(scene), number_(number) {}
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  virtual ~Stage() = default;

  // The value that SceneStage takes when this stage's turn comes.
  int number() const { return number_; }

  // Brings in what the stage needs. ToolTrue calls it.
  virtual void present() {}
  // Lets the child in and shows her what to do. HandMoveCall calls it.
  virtual void arm() {}
  // A press at the scene's TouchPoint. Taking hold of something sets DragTarget.
  virtual void pick() {}
  // These two come only while DragTarget is set, and the lift has cleared it by then.
  virtual void move(Vec2 /*finger*/) {}
  virtual void lift() {}
  // Tidies up, just before the following stage is presented.
  virtual void leave() {}

 protected:
  CleaningScene& scene_;

 private:
  int number_;
};

// A stage in which the child has nothing to do: presenting it runs a few lines of the scene's own.
class ScriptedStage final : public Stage {
 public:
  ScriptedStage(CleaningScene& scene, int number, std::function<void()> script)
      : Stage(scene, number), script_(std::move(script)) {}

  void present() override { script_(); }

 private:
  std::function<void()> script_;
};

class CleaningScene : public SceneBase {
 public:
  // `handZ` holds until the first pointAt() raises the hand.
  CleaningScene(Game& game, const SceneTraits& traits, int handZ);

  template <std::derived_from<Stage> Kind, typename... Arguments>
  Kind& addStage(Arguments&&... arguments) {
    auto stage = std::make_unique<Kind>(*this, std::forward<Arguments>(arguments)...);
    Kind& added = *stage;
    stages_.push_back(std::move(stage));
    return added;
  }
  Stage& stage() const { return *stages_.at(current_); }

  // The turn passes to the following stage, and SceneStage takes its number. Nothing is shown yet.
  void advance();
  // Has the stage that has just ended tidy up, and presents the current one.
  void ToolTrue();
  // Both at once, for a stage that has nothing to wait for.
  void handOver();
  // Arms the current stage.
  void HandMoveCall() { stage().arm(); }
  // ToolTrue and HandMoveCall as steps of a sequence.
  Action presentStage();
  Action armStage();

  // Marks an item of `family` as done, and rewards the child with the family's stars.
  void ParticalCleanStars(Item& item, const Family& family);
  // The celebration of a stage that does not end on a lift, as steps of a sequence.
  Action StageCheer() { return sequence(confetti(), cheer()); }

  // Raises the hand above the tools and has it bob at `place`, from above or flipped from below.
  void pointAt(Place place, bool fromBelow = false);
  // The same, from above, at `offset` from a tool's place, in design units scaled evenly.
  void pointNear(Place target, Vec2 offset);

  HintHand hand;
  Sprite& FingerProbe;
  Sprite& ToolTipProbe;
  // The suds that follow a tool's tip.
  Emitter& TowelParticle;
  LoopedSound ScrubSound;

 protected:
  void start() override;

 private:
  void pick() final { stage().pick(); }
  void touchMoved(Vec2 point) final;
  void touchEnded(Vec2 point) final;

  int handZ_;
  std::vector<std::unique_ptr<Stage>> stages_;
  std::size_t current_ = 0;
  Stage* ended_ = nullptr;
};

}  // namespace sparkle::cleaning
