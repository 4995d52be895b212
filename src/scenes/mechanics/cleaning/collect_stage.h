// A stage in which every piece goes into one container, such as the dustbin. While a piece is held,
// the hand points at the container; after each piece, one more marker shows.
#pragma once

#include "scenes/mechanics/cleaning/carry_stage.h"

namespace sparkle::cleaning {

class CollectStage : public CarryStage {
 public:
  void present() override;

 protected:
  using CarryStage::CarryStage;

  // Puts the piece over the container and gives its flight into it, half way through which the
  // piece is counted.
  virtual Action launch(std::size_t piece) = 0;
  virtual int zInside(std::size_t piece) const = 0;
  // What follows the stage's celebration.
  virtual Action afterCheer() = 0;

 private:
  void taken(std::size_t /*piece*/) final { scene_.HandMoveCall(); }
  void dropped(std::size_t piece) final;
  void putBack(std::size_t /*piece*/) final { scene_.hand.hide(); }

  void GarbgHintShow() const { pieces_.showHint(GarbageHintIndex); }
  void ChangeZorder();
  void ObjectComplet();

  // Follows the number of pieces counted, whichever they were.
  std::size_t GarbageHintIndex = 0;
};

}  // namespace sparkle::cleaning
