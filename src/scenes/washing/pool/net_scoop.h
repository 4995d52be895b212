// Fishing the litter out of the pool. The piece that has been caught shows through the net's mesh.
#pragma once

#include "scenes/mechanics/cleaning/scoop_stage.h"

namespace sparkle::pool {

// The blade is an offset to the left of and below the point that the anchor fixes near the
// picture's upper right corner.
inline constexpr cleaning::Scoop kNet{.picture = "Fishing_Net_Use.png",
                                      .anchor = {0.95f, 0.95f},
                                      .blade = {-140, -30},
                                      .arrivalScale = 0.75f,
                                      .piecesFallingInside = 5};

// Adds to ScoopStage what is special to a net: the catch stays in sight, between the net's own
// picture and its rim. The base class does the rest and calls back through showLoad() and
// showEmpty().
class NetScoop final : public cleaning::ScoopStage {
 public:
  // The base is constructed first, so tool() already exists when the load and the rim are attached
  // to it.
  NetScoop(cleaning::CleaningScene& scene, const cleaning::Family& pieces,
           const cleaning::Dustbin& bin)
      : ScoopStage(scene, cleaning::StageScoop, pieces, kNet, bin),
        NetLoad(scene.addTo(tool(), kLoad)) {
    scene.addTo(tool(), kRim);
  }

 private:
  static constexpr ChildProp kLoad{
      .picture = "S_Garbage_1.png", .at = {73, 130}, .scale = 0.9f, .z = 1, .visible = false};
  static constexpr ChildProp kRim{.picture = "Fishing_Net_Upper.png", .at = {165, 98}, .z = 2};

  void showLoad(const Sprite& piece) override {
    NetLoad.setPicture(piece.picture());
    NetLoad.show();
  }
  void showEmpty() override { NetLoad.hide(); }

  Sprite& NetLoad;
};

}  // namespace sparkle::pool
