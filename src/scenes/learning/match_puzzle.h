// Shadow matching: round after round, four things of one category are dragged onto their shadows.
#pragma once

#include <array>
#include <string>

#include "scenes/kit/scene_base.h"
#include "scenes/learning/match_round.h"

namespace sparkle::learning {

class MatchPuzzle final : public SceneBase {
 public:
  // One thing of the round. DragTarget counts the slots from 1.
  struct Slot {
    Sprite* ShadowTarget = nullptr;
    Sprite* shadow = nullptr;
    Sprite* object = nullptr;
    Stretched home;
    int item = 1;
    bool isMatched = false;
  };

  explicit MatchPuzzle(Game& game);

  const std::array<Slot, MatchRound::kSlots>& slots() const { return slots_; }

 private:
  void start() override;
  void pick() override;
  void touchMoved(Vec2 finger) override;
  void touchEnded(Vec2 finger) override;

  void ShowOption();
  void CallNextLevel();
  void popIn(Sprite& sprite);
  void match(Slot& slot);
  void letGo();
  void FruitComplet();
  std::string stemOf(std::string_view family) const;
  std::string pictureOf(std::string_view family, const Slot& slot) const;

  std::array<Slot, MatchRound::kSlots> slots_;
  MatchRound round_;
  Sprite* FingerProbe = nullptr;
};

}  // namespace sparkle::learning
