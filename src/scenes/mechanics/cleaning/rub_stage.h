// Items that are rubbed away one at a time, each with a meter of its own. From the second item on,
// SceneStage and DragTarget hold its SubStage: the tool's code with one more digit, 331, 332, ...
#pragma once

#include "scenes/mechanics/cleaning/items.h"
#include "scenes/mechanics/cleaning/tool_stage.h"

namespace sparkle::cleaning {

class RubStage : public ToolStage {
 public:
  RubStage(CleaningScene& scene, ToolCodes codes, const Family& family, const ToolRow& tool);

  const Items& items() const { return items_; }
  const Node* nextTarget() const override;

 protected:
  // For items that exist already. One that is rubbed on after it has gone is sent to `spent`.
  RubStage(CleaningScene& scene, ToolCodes codes, Items items, const ToolRow& tool,
           Stretched spent);

  void prepare() override;
  void clearAway() override { items_.clearAway(); }
  // After each hit on an item.
  virtual void rubbed(std::size_t /*item*/) {}

 private:
  void taken() final;
  void work(const Node& probe) final;
  void putDown() final { items_.hideHints(); }

  void moveOnToNextItem();

  Items items_;
  Stretched spent_;
  std::size_t current_ = 0;
};

}  // namespace sparkle::cleaning
