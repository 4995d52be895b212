/*
 * Closes cracks by lowering their opacity while the welder's tip is over them. weld() hands a list
 * of cracks to a WeldJob and offers it to the frame; as the tool moves, the job finds the crack
 * under the tip, switches spark and sound, and melts it. Opacity is the one record of progress:
 * the target, the hits left and the markers are all read from it.
 */
#include "scenes/mechanics/repair/welder_tool.h"

#include <algorithm>
#include <utility>

namespace sparkle::repair {
namespace {

constexpr ChildProp kSpark{
    .picture = "VelderAnim_1.png", .at = {0, 185}, .scale = 1.5f, .z = -1, .visible = false};
constexpr int kWeldStep = 51;

bool isGaping(const Spot& crack) { return crack.sprite->opacity() > 0; }

class WeldJob final : public ToolJob {
 public:
  WeldJob(Tool& welder, Welding welding)
      : ToolJob(welder, welding.code, std::nullopt, welding.done),
        cracks_(std::move(welding.cracks)) {}

  // Counts for the first open crack in the list, not for the whole job; an opacity of 153 gives 3.
  int hitsToGo() const override { return target() ? target()->opacity() / kWeldStep : 0; }

 private:
  const Node* target() const override {
    const auto next = std::ranges::find_if(cracks_, isGaping);
    return next == cracks_.end() ? nullptr : next->sprite;
  }

  void picked() override { showMarkers(true); }
  void lifted() override { showMarkers(false); }

  void moved() override {
    const auto hit = std::ranges::find_if(
        cracks_, [this](const Spot& crack) { return tool_.meets(*crack.sprite); });
    const bool isHit = hit != cracks_.end();
    tool_.work(isHit);
    frame_.setToolSound(isHit);
    if (isHit) melt(*hit);
  }

  void melt(const Spot& crack) {
    // A crack that has just closed stays in place until the next move over it parks it, out of the
    // way of others later in the list.
    if (!isGaping(crack)) return frame_.scene.park(*crack.sprite);
    // From 255 the hits give 204, 153, 102, 51 and 0, so the fifth lands exactly on closed.
    crack.sprite->setOpacity(crack.sprite->opacity() - kWeldStep);
    if (isGaping(crack)) return;
    // Puts out the marker of the crack just closed while the tool is still held.
    showMarkers(true);
    frame_.ParticalCleanStars({});
  }

  void showMarkers(bool isHeld) {
    for (const Spot& crack : cracks_) {
      if (crack.marker) crack.marker->setVisible(isHeld && isGaping(crack));
    }
  }

  std::vector<Spot> cracks_;
};

}  // namespace

WelderTool::WelderTool(RepairFrame& frame, const ToolSpec& design)
    : Tool(frame, design), WeldSpark(screen_.addTo(sprite_, kSpark)) {
  WeldSpark.run(forever(animate(0.1s, {"VelderAnim_2.png", "VelderAnim_1.png"})));
}

void weld(Tool& welder, Welding welding) {
  welder.frame.offer(std::make_unique<WeldJob>(welder, std::move(welding)));
}

}  // namespace sparkle::repair
