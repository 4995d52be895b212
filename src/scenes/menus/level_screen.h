// The level select: a scrolling landscape of eighteen picture boards.
#pragma once

#include "engine/scroll_view.h"
#include "scenes/kit/screen.h"

namespace sparkle::menus {

class LevelScreen final : public Screen {
 public:
  explicit LevelScreen(Game& game);

  struct LevelBoard;

 private:
  void StartLevel();
  void addHomeButton();
  void addLandscape();
  void addBoard(const LevelBoard& board);
  void IntroScroll();
  void onScrollViewAction_4(const LevelBoard& board);
  void onbuttonaction();
  void keyReleased(int keyCode) override;

  engine::ScrollView* BoardScroll = nullptr;
};

}  // namespace sparkle::menus
