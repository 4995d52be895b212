// The decorating table: a big dish, three tabs that open in turn, and the thumbs of the chosen tab,
// five to a page.
#pragma once

#include <vector>

#include "scenes/kit/scene_base.h"

namespace sparkle::dishes {

class DishDecorTabs {
 public:
  // A tab's opacity is its state.
  static constexpr int kUsable = 254;
  static constexpr int kLocked = 150;

  // Builds it all out of sight.
  explicit DishDecorTabs(SceneBase& scene);

  // Brings the cloth and the dish.
  void fadeIn(Action then) const;
  // Brings the tabs, and then lets the child in.
  void present() const;
  // A press at the scene's TouchPoint.
  void pick();

 private:
  void tapTab(std::size_t tab);
  void ShowThumbs();
  void tapThumb(std::size_t ChosenThumb);
  void ChangeImage(std::size_t ChosenThumb) const;
  void PrtclCall() const;
  void turnPage(int page, Sprite& tapped, Sprite& other);
  void fillThumbs() const;

  SceneBase& scene_;
  Sprite& DecorTowel;
  Sprite& BigDish;
  Sprite& BigDishShadow;
  Sprite& TabPanel;
  Sprite& ThumbPanel;
  Sprite& PrevPageButton;
  Sprite& NextPageButton;
  // The shape, the pattern and the sticker on the dish, one for each tab.
  std::vector<Sprite*> layers_;
  std::vector<Sprite*> DecorTab;
  std::vector<Sprite*> DecorThumb;
  // Both count from 0.
  std::size_t CurrentTab = 0;
  int ThumbPage = 0;
};

}  // namespace sparkle::dishes
