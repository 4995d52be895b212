// Pieces are scooped up in their order and dumped into the dustbin, all in one drag if the child
// likes. Each piece has two values of SceneStage, one for its scoop and one for its dump, and
// DragTarget has the same value while the scoop is held.
#pragma once

#include <limits>

#include "scenes/mechanics/cleaning/dustbin.h"
#include "scenes/mechanics/cleaning/items.h"

namespace sparkle::cleaning {

// The dustbin comes first, then the scoop, and the first piece is scooped at 102.
inline constexpr int StageScoopBinIn = 100;
inline constexpr int StageScoop = 101;

struct Scoop {
  std::string_view picture;
  // While it carries a piece.
  std::string_view loaded{};
  Vec2 anchor;
  // The FingerProbe, from the finger.
  Vec2 blade;
  // Its size as it slides in.
  float arrivalScale = 0.6f;
  // Only so many pieces, from the first on, fall in behind the bin's front.
  std::size_t piecesFallingInside = std::numeric_limits<std::size_t>::max();
};

class ScoopStage : public Stage {
 public:
  ScoopStage(CleaningScene& scene, int number, const Family& pieces, const Scoop& scoop,
             const Dustbin& bin);

  void present() final;
  void arm() final { bin_.pointHand(); }
  void pick() final;
  void move(Vec2 finger) final;
  void lift() final;

  const Items& pieces() const { return pieces_; }
  Sprite& tool() const { return Scooper; }
  Vec2 blade() const { return scoop_.blade; }
  // The box that the blade has to meet next; none once the last piece is in the bin.
  const Node* nextTarget() const;

 protected:
  // How the scoop looks with a piece in it, and without.
  virtual void showLoad(const Sprite& /*piece*/) { Scooper.setPicture(scoop_.loaded); }
  virtual void showEmpty() { Scooper.setPicture(scoop_.picture); }

 private:
  enum class Step { kScoop, kDump, kDone };

  void enter(Step step);
  void showWhatIsNext();
  void scoopUp();
  void dump();
  void beckon() const;

  const Scoop scoop_;
  const Dustbin bin_;
  const Items pieces_;
  Sprite& Scooper;
  std::size_t current_ = 0;
  Step step_ = Step::kScoop;
};

}  // namespace sparkle::cleaning
