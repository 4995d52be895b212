// A stage worked with one tool. The tool slides in, follows the finger, and jumps back when it is
// let go. The stage ends only on that lift, once the work is done.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"
#include "scenes/mechanics/cleaning/tools.h"

namespace sparkle::cleaning {

// SceneStage during a tool's stage, and DragTarget while the tool is held.
struct ToolCodes {
  int stage;
  int drag;
};

inline constexpr ToolCodes StageFloorDirt{3, 33};
inline constexpr ToolCodes StageFloorWater{4, 44};
inline constexpr ToolCodes StageWebs{5, 55};
inline constexpr ToolCodes StageSpray{6, 66};
inline constexpr ToolCodes StageTowel{7, 77};

class ToolStage : public Stage {
 public:
  void present() final;
  void arm() final;
  void pick() final;
  void move(Vec2 finger) final;
  void lift() final;
  void leave() final;

  Sprite& tool() const { return sprite_; }
  const Tip& tip() const { return tool_.tip; }
  // The box that the tip has to meet next; none once the work is done.
  virtual const Node* nextTarget() const = 0;

 protected:
  // Quiet is for a stage whose successor plays the celebration.
  enum class End { kCheer, kQuiet };

  ToolStage(CleaningScene& scene, ToolCodes codes, const ToolRow& tool, End end = End::kCheer);

  // In the order in which they happen.
  virtual void prepare() = 0;
  virtual void taken() = 0;
  virtual void work(const Node& probe) = 0;
  virtual void putDown() = 0;
  virtual void clearAway() {}

  // Plays the ScrubSound for as long as the moves hit something.
  void scrub(bool isHit);

  const ToolCodes codes_;

 private:
  // Ends by arming the stage.
  void ToolSlideIn();
  Sprite& probe() const;

  const ToolRow tool_;
  const End end_;
  Sprite& sprite_;
};

}  // namespace sparkle::cleaning
