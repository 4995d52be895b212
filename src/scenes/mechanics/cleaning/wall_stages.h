// WallSprayScrub: the stains of a wall are sprayed, and then wiped either one at a time or all in
// one go.
#pragma once

#include "scenes/mechanics/cleaning/rub_stage.h"
#include "scenes/mechanics/cleaning/wall.h"
#include "scenes/mechanics/spray_trigger.h"

namespace sparkle::cleaning {

// Wets the stains in any order, one to a move, without a sound.
class SprayStage final : public ToolStage {
 public:
  SprayStage(CleaningScene& scene, ToolCodes codes, const Wall& wall, const ToolRow& tool,
             int triggerZ = kTriggerBehind);

  const Node* nextTarget() const override;

 private:
  void prepare() override { wall_.stains.HintPulse(); }
  void taken() override;
  void work(const Node& probe) override;
  void putDown() override { wall_.stains.hideHints(); }

  Wall wall_;
  SprayTrigger trigger_;
};

// Rubs the stains away one at a time, each with its drop.
class WipeStage final : public RubStage {
 public:
  WipeStage(CleaningScene& scene, ToolCodes codes, const Wall& wall, const ToolRow& tool)
      : RubStage(scene, codes, wall.stains, tool, kParkSpot), wall_(wall) {}

 private:
  void prepare() override;
  void rubbed(std::size_t stain) override { wall_.fadeDrop(stain); }
  void clearAway() override { wall_.clearAway(); }

  Wall wall_;
};

struct WholeWall {
  // The stroke that a second hand shows while the tool is held.
  Stretched strokeFrom;
  Stretched strokeTo;
  Seconds strokeOut;
  Seconds strokeBack;
  std::span<const Stretched> bursts;
  // The stain is parked if it is rubbed on after it has gone.
  bool parksStain = false;
};

// Rubs away the first stain, which covers the wall, and all the drops with it. The scene plays the
// celebration and clears the other stains away when it sees fit.
class WholeWallStage final : public ToolStage {
 public:
  WholeWallStage(CleaningScene& scene, ToolCodes codes, const Wall& wall, const ToolRow& tool,
                 const WholeWall& wipe);

  const Node* nextTarget() const override { return isWiped_ ? nullptr : &stain(); }

  HintHand StrokeHintHand;

 private:
  void prepare() override;
  void taken() override;
  void work(const Node& probe) override;
  void putDown() override { StrokeHintHand.hide(); }

  Sprite& stain() const { return wall_.stains[0].sprite; }
  void ParticalCleanStars();

  Wall wall_;
  WholeWall wipe_;
  bool isWiped_ = false;
};

}  // namespace sparkle::cleaning
