// Fishing the litter out of the pool, piece by piece and in order: the net scoops one up, empties
// it into the dustbin, and goes on to the next without being put down.
#pragma once

#include "scenes/mechanics/cleaning/dustbin.h"
#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::pool {

class NetScoop final : public cleaning::Stage {
 public:
  // From the finger, which holds the end of the handle.
  static constexpr Vec2 kBagOffset{-140, -30};

  NetScoop(cleaning::CleaningScene& scene, const cleaning::Dustbin& bin);

  void present() override;
  void arm() override { bin_.pointHand(); }
  void pick() override;
  void move(Vec2 finger) override;
  void lift() override;
  void leave() override;

  const Sprite& net() const { return net_; }
  // What the bag has to meet next; none once the last piece is in the bin.
  const Node* nextTarget() const;

 private:
  bool isLoaded() const { return NetLoad.isVisible(); }
  void scoop();
  void dump();
  void pulseAtRest();

  cleaning::Dustbin bin_;
  cleaning::Items pieces_;
  Sprite& net_;
  Sprite& NetLoad;
  std::size_t current_ = 0;
};

}  // namespace sparkle::pool
