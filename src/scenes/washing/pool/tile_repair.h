// The two cracked tiles: chiselled out, cemented and replaced in a close-up. Afterwards the child
// opens the umbrella.
#pragma once

#include <array>

#include "scenes/mechanics/repair/close_up_view.h"
#include "scenes/mechanics/repair/tool.h"

namespace sparkle::pool {

class TileRepair final : public repair::RepairTask {
 public:
  explicit TileRepair(repair::RepairFrame& frame);

  void ToolTrue(int step) override;

 private:
  // What a rubbing brings into view, and the unseen copy on which the rubbing is counted.
  struct Layer {
    Sprite& shown;
    Sprite& RubCounterSprite;
  };

  Layer addLayer(const Prop& prop);

  void awaitTap();
  void openTileView();
  void breakFirstTile();
  void breakSecondTile();
  void spreadCement();
  void bringNewTiles();
  void offerFirstTile();
  void offerSecondTile();
  void offerTile(std::size_t tile, repair::Callback set);
  void sendPanelAway();
  void closeTileView();
  void openUmbrella();

  Sprite& umbrella_;
  Sprite& umbrellaStand_;
  Sprite& crack_;

  repair::CloseUpView TileView;
  Layer firstPatch_;
  Layer secondPatch_;
  Layer cement_;
  std::array<Sprite*, 2> places_;

  repair::PanelItem panel_;
  repair::Tool chisel_;
  repair::Tool trowel_;
  std::array<repair::Tool, 2> newTiles_;
};

}  // namespace sparkle::pool
