// Mending something soft: the needle sews the tear, the scissors cut the two loose ends of the
// thread, and the iron smooths the seam away.
#pragma once

#include <array>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

// The soft thing's own task writes the first of these steps, and takes over again at the last.
inline constexpr int kSewTear = 16;
inline constexpr int kStitching = 17;
inline constexpr int kCutThreads = 18;
inline constexpr int kIronSeam = 19;
inline constexpr int kSewingDone = 20;

struct SewingTool {
  Place slot;
  // Where it appears when it is first taken, until the finger moves.
  Place appearsAt;
  Hint hint;
  Place sparkle;
};

struct Stitch {
  // Where the needle has to be brought.
  Place target;
  Place from;
  Place to;
  Place exit;
};

struct Sewing {
  Prop tear;
  // At its full size. It grows out of its anchor.
  Prop seam;
  Prop RopeCut2;
  Prop RopeCut1;
  std::string_view needlePicture;
  SewingTool needle;
  SewingTool scissors;
  SewingTool iron;
  Stitch stitch;
  // From the finger.
  Vec2 cuttingPoint;
};

class SewingRepair final : public RepairTask {
 public:
  SewingRepair(RepairFrame& frame, const Sewing& sewing);

  void ToolTrue(int step) override;

  // Hidden until the soft thing's task shows it.
  Sprite& tear() const { return tear_; }

  // Both tell when the last tool will be there.
  Seconds bringTools();
  Seconds sendToolsAway();

 private:
  void sew();
  void stitch();
  void putNeedleAway();
  void cut();
  void iron();

  const Sewing sewing_;
  Sprite& tear_;
  Sprite& seam_;
  std::array<Sprite*, 2> threadEnds_;
  const Sprite& stitchTarget_;
  Tool NeedlePanel;
  Tool ScissorsPanel;
  Tool IronPanel;
};

}  // namespace sparkle::repair
