// A stage in which pieces are carried to where they belong, in any order. A piece hangs above the
// finger, is dropped as soon as the finger comes near its target, and goes home if let go before.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"
#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::cleaning {

class CarryStage : public Stage {
 public:
  // From the finger.
  static constexpr Vec2 kProbeOffset{0, 10};
  static constexpr Vec2 kPieceOffset{0, 70};

  void pick() final;
  void move(Vec2 finger) final;
  void lift() final;

  const Items& pieces() const { return pieces_; }
  bool isWaiting(std::size_t piece) const { return stateOf(piece) == kWaiting; }
  // The piece in the hand, while DragTarget is set.
  std::size_t held() const { return held_; }
  // What the FingerProbe has to meet.
  virtual const Node& targetOf(std::size_t piece) const = 0;

 protected:
  // A piece's state is its marker's opacity, which also keeps a spent piece's marker unseen.
  enum State { kDropped = 0, kCounted = 1, kWaiting = 255 };

  CarryStage(CleaningScene& scene, int number, const Family& family, int heldZ)
      : Stage(scene, number), pieces_(scene, family), heldZ_(heldZ) {}

  virtual int dragCodeOf(std::size_t piece) const = 0;
  virtual void taken(std::size_t piece) = 0;
  virtual void dropped(std::size_t piece) = 0;
  virtual void putBack(std::size_t piece) = 0;

  int stateOf(std::size_t piece) const { return pieces_[piece].ItemHint.opacity(); }
  // Counts the first piece that has been dropped and not counted, and says which that was.
  std::optional<std::size_t> countOne();
  bool allCounted() const;

  Items pieces_;

 private:
  int heldZ_;
  std::size_t held_ = 0;
};

}  // namespace sparkle::cleaning
