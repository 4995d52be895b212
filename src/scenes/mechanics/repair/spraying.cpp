/*
 * Works through a list of spots with a tool in the hand. Each move looks for one spot that the
 * tool meets, treats it and drops it from the list, so the list is both the work left and the test
 * for being finished. ToolJob::lift() reads it through target(), and either sets the tool pulsing
 * again or ends the job.
 */
#include "scenes/mechanics/repair/spraying.h"

#include <algorithm>
#include <utility>

#include "scenes/kit/motions.h"

namespace sparkle::repair {
namespace {

class SprayJob final : public ToolJob {
 public:
  SprayJob(Tool& tool, Spraying spraying)
      : ToolJob(tool, spraying.code, spraying.hint, spraying.done),
        dry_(std::move(spraying.spots)),
        sprayed_(std::move(spraying.sprayed)) {}

 private:
  // The goal is the first spot left in the list, though moved() takes whichever one the tool
  // meets.
  const Node* target() const override { return dry_.empty() ? nullptr : dry_.front().sprite; }

  void picked() override { showMarkers(true); }
  void lifted() override { showMarkers(false); }

  void moved() override {
    const auto hit =
        std::ranges::find_if(dry_, [this](const Spot& spot) { return tool_.meets(*spot.sprite); });
    tool_.work(hit != dry_.end());
    if (hit == dry_.end()) return;
    // The spot is treated before it is erased, because `hit` points into the list. If the tool
    // meets two spots at once, the earlier in the list goes now and the other has to wait for a
    // later move.
    wet(*hit);
    dry_.erase(hit);
    if (dry_.empty()) frame_.hand.hide();
  }

  void wet(const Spot& spot) {
    if (spot.marker) spot.marker->hide();
    if (sprayed_) return sprayed_(*spot.sprite);
    wellUp(*spot.sprite, frame_.scene.scaled(spot.wetScale));
  }

  void showMarkers(bool visible) {
    // Treated spots have left the list, so taking the tool up again does not bring their markers
    // back.
    for (const Spot& spot : dry_) {
      if (spot.marker) spot.marker->setVisible(visible);
    }
  }

  std::vector<Spot> dry_;
  std::function<void(Sprite&)> sprayed_;
};

}  // namespace

WaterSpray::WaterSpray(RepairFrame& frame, Place slot, int z, const Grip& grip, Vec2 parking,
                       Pulse pulse)
    : Tool(frame, {.panel = {.picture = "WaterSpray.png",
                             .at = slot,
                             .scale = 0.6f,
                             .z = z,
                             .anchor = {0.5f, 0.4f}},
                   .parking = parking,
                   .grip = grip,
                   .pulse = pulse}),
      trigger_(screen_, sprite_) {}

void WaterSpray::work(bool isOnTarget) {
  if (isOnTarget) trigger_.squeeze();
}

std::vector<Sprite*> spritesOf(const std::vector<Spot>& spots) {
  std::vector<Sprite*> sprites;
  for (const Spot& spot : spots) sprites.push_back(spot.sprite);
  return sprites;
}

// The job keeps a reference to `tool`, which has to outlive it.
void spray(Tool& tool, Spraying spraying) {
  tool.frame.offer(std::make_unique<SprayJob>(tool, std::move(spraying)));
}

}  // namespace sparkle::repair
