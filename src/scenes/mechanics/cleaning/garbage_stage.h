// Garbage jumps into the dustbin, which leaves when the stage is over.
#pragma once

#include "scenes/mechanics/cleaning/collect_stage.h"
#include "scenes/mechanics/cleaning/dustbin.h"

namespace sparkle::cleaning {

inline constexpr int StageGarbage = 2;

// A held piece has z 11 and keeps it for the first half of its flight, in front of both halves of
// the bin. When it is counted it goes to 8, behind the front half.
class GarbageStage final : public CollectStage {
 public:
  GarbageStage(CleaningScene& scene, int number, const Family& garbage, const Dustbin& bin)
      : CollectStage(scene, number, garbage, garbage.z + 1), bin_(bin) {}

  void arm() override { bin_.pointHand(); }
  // ToolTrue() calls this after the celebration, so the bin stays in view until then.
  void leave() override { bin_.slideOut(); }
  const Node& targetOf(std::size_t /*piece*/) const override { return bin_.BinMouth; }

 private:
  int dragCodeOf(std::size_t piece) const override { return static_cast<int>(piece) + 1; }
  int zInside(std::size_t /*piece*/) const override { return Dustbin::kInsideZ; }
  // CollectStage has already advanced the scene, so this presents the stage that follows.
  Action afterCheer() override { return scene_.presentStage(); }
  Action launch(std::size_t piece) override { return bin_.BinThrow(pieces_[piece].sprite); }

  Dustbin bin_;
};

}  // namespace sparkle::cleaning
