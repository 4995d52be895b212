/*
 * Rubs the items away in list order. While the tool is held, work() feeds hits on the current item
 * to RubProgress along with the scene's shared meter, and a finished item hands over to the next
 * within the same drag. The meter is armed again at each handover.
 */
#include "scenes/mechanics/cleaning/rub_stage.h"

#include "scenes/mechanics/rub.h"

namespace sparkle::cleaning {
namespace {

constexpr Stretched kSpentFloorItem{2000, 2000};

}  // namespace

RubStage::RubStage(CleaningScene& scene, ToolCodes codes, const Family& family, const ToolRow& tool)
    : RubStage(scene, codes, Items(scene, family), tool, kSpentFloorItem) {}

RubStage::RubStage(CleaningScene& scene, ToolCodes codes, Items items, const ToolRow& tool,
                   Stretched spent)
    : ToolStage(scene, codes, tool), items_(std::move(items)), spent_(spent) {}

const Node* RubStage::nextTarget() const {
  return items_[current_].isPending() ? &items_[current_].sprite : nullptr;
}

void RubStage::prepare() {
  items_.HintPulse();
  scene_.meter.arm();
}

void RubStage::taken() {
  scene_.meter.ShowProgressBar();
  items_[current_].ItemHint.show();
}

void RubStage::work(const Node& probe) {
  // Kept because moveOnToNextItem() may raise current_ before rubbed() runs, and the hit belongs
  // to the item that was rubbed.
  const std::size_t index = current_;
  Item& item = items_[index];
  const bool isHit = probe.meets(item.sprite);
  scrub(isHit);
  if (!isHit) return;
  if (item.sprite.opacity() == 0) {
    item.sprite.setPosition(scene_.at(spent_));
  } else if (RubProgress(item.sprite, scene_.meter) && item.isPending()) {
    scene_.ParticalCleanStars(item, items_.family());
    // The last item stays the target until the finger lifts.
    if (current_ + 1 < items_.size()) moveOnToNextItem();
  }
  rubbed(index);
}

void RubStage::moveOnToNextItem() {
  ++current_;
  // With drag code 77, the second item (current_ is 1) gives 77 * 10 + 1 = 771.
  const int SubStage = codes_.drag * 10 + static_cast<int>(current_);
  scene_.SceneStage = scene_.DragTarget = SubStage;
  scene_.meter.arm();
  taken();
}

}  // namespace sparkle::cleaning
