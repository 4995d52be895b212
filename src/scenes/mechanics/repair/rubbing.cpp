/*
 * Each move that meets the surface shifts the extra layers by one step of opacity and passes the
 * surface on to RubProgress(). When that reports the end, the job gives up its target and brings
 * the reward.
 */
#include "scenes/mechanics/repair/rubbing.h"

#include <utility>

#include "scenes/mechanics/rub.h"

namespace sparkle::repair {
namespace {

class RubJob final : public ToolJob {
 public:
  // The base is built before rubbing_, so `rubbing` is still whole when its hint and `done` are
  // read.
  RubJob(Tool& tool, Rubbing rubbing)
      : ToolJob(tool, rubbing.code, rubbing.hint, rubbing.done), rubbing_(std::move(rubbing)) {}

  int hitsToGo() const override { return rubbing_.surface->opacity() - kRubbedAway; }

 private:
  const Node* target() const override { return isFinished_ ? nullptr : rubbing_.surface; }

  void picked() override { frame_.scene.meter.ShowProgressBar(); }

  void moved() override {
    const bool isHit = tool_.meets(*rubbing_.surface);
    tool_.work(isHit);
    // Told of misses too, so the sound stops once the tool slides off the surface.
    frame_.setToolSound(isHit, rubbing_.sound);
    if (!isHit) return;
    for (Sprite* layer : rubbing_.fadeUp) layer->setOpacity(layer->opacity() + 1);
    for (Sprite* layer : rubbing_.fadeDown) layer->setOpacity(layer->opacity() - 1);
    wearDown(*rubbing_.surface);
  }

  void wearDown(Sprite& surface) {
    SceneBase& scene = frame_.scene;
    if (surface.opacity() == 0) {
      if (rubbing_.parksSurface) scene.park(surface);
      return;
    }
    if (!RubProgress(surface, scene.meter)) return;
    // The meter's own count falls short on a surface that did not start at full opacity.
    scene.meter.setVisible(false);
    // The finger can rub on after the last hit, so the exchange lets the stars and `finished`
    // through just once.
    if (std::exchange(isFinished_, true)) return;
    frame_.hand.hide();
    frame_.ParticalCleanStars(rubbing_.sparkles, rubbing_.stars);
    if (rubbing_.finished) rubbing_.finished();
  }

  Rubbing rubbing_;
  bool isFinished_ = false;
};

}  // namespace

Job& rub(Tool& tool, Rubbing rubbing) {
  tool.frame.scene.meter.arm();
  return tool.frame.offer(std::make_unique<RubJob>(tool, std::move(rubbing)));
}

}  // namespace sparkle::repair
