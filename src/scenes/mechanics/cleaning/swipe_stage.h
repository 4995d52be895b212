// Cobwebs, which go in five strokes each, in any order and without a meter.
#pragma once

#include "scenes/mechanics/cleaning/items.h"
#include "scenes/mechanics/cleaning/tool_stage.h"

namespace sparkle::cleaning {

class SwipeStage final : public ToolStage {
 public:
  SwipeStage(CleaningScene& scene, ToolCodes codes, const Family& webs, const ToolRow& tool)
      : ToolStage(scene, codes, tool), webs_(scene, webs) {}

  const Items& webs() const { return webs_; }
  const Node* nextTarget() const override;

 private:
  void prepare() override { webs_.HintPulse(); }
  void taken() override { webs_.showPendingHints(); }
  void work(const Node& probe) override;
  void putDown() override { webs_.hideHints(); }

  void WebSwipe(Item& web);

  Items webs_;
};

}  // namespace sparkle::cleaning
