// The category menu: six picture tiles, each of which opens the matching puzzle on its own things.
#pragma once

#include <vector>

#include "scenes/kit/screen.h"

namespace sparkle::learning {

class PuzzleLevel final : public Screen {
 public:
  explicit PuzzleLevel(Game& game);

 private:
  void TouchOnSprite() override;
  void keyReleased(int keyCode) override;
  void bounceThen(Sprite& button, float peak, float rest, Action operation);
  void openCategory(int category);
  void Back_Call();

  std::vector<Sprite*> tiles_;  // By category.
  Sprite* backButton_ = nullptr;
  Sprite* MoreAppsButton = nullptr;
};

}  // namespace sparkle::learning
