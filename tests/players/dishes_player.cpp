// Washes and dries the three dishes, tries each page of decorations, and leaves.
#include <array>

#include "scenes/washing/dishes/dish_cleaning.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

using namespace dishes;

constexpr Uniform kOverTheDish{670, 470};
// The order matters: the index is the tab, whose button is numbered one higher.
constexpr std::array kThumbStems{"DishOut_", "Design_", "Sticke_"};

// The thumb with this picture, which the layer on the dish may show too.
const Sprite* thumb(const Sight& sight, std::string_view stem, int number) {
  // Only the first sprite with the picture is considered, and it counts as a thumb only if it is
  // shown to the right of x 900 in the design. The same picture further left gives null.
  const auto sprites = sight.all(numbered(stem, number));
  const bool isThumb = !sprites.empty() && sight.isShown(*sprites.front()) &&
                       sprites.front()->position().x > sight.at(Uniform{900, 0}).x;
  return isThumb ? sprites.front() : nullptr;
}

// Chooses a picture from each page of each tab, and leaves.
Gesture decorate(const Sight& sight) {
  for (int tab = 0; tab < std::ssize(kThumbStems); ++tab) {
    const char* stem = kThumbStems[tab];
    // Tab 0 wants pictures 7 and 3, tab 1 wants 8 and 2, and tab 2 wants 9 and 1, so that the
    // pages are turned both ways.
    for (const int number : {7 + tab, 3 - tab}) {
      // A reference into the memory, so that a choice once made stays made in later calls.
      int& isChosen = sight.memory.counts[numbered(stem, number)];
      const Sprite* onDish = sight.shown(numbered(stem, number));
      // The picture showing somewhere other than as its thumb means that the choice has reached
      // the dish.
      if (onDish && onDish != thumb(sight, stem, number)) isChosen = 1;
      if (isChosen) continue;
      if (const Sprite* wanted = thumb(sight, stem, number)) return sight.grab(*wanted).hold(1s);
      // The wanted thumb is not in view here. Seeing thumb 1 means turning forward, seeing thumb 6
      // means turning back, and seeing neither means that the tab itself has to be opened.
      if (thumb(sight, stem, 1)) return sight.grab("S_NextBtn.png").hold(0.5s);
      if (thumb(sight, stem, 6)) return sight.grab("S_PrevBtn.png").hold(0.5s);
      return sight.grab(numbered("BtnThumb_", tab + 1)).hold(1s);
    }
  }
  sight.memory.wantsToLeave = true;
  return {};
}

Gesture lather(const Sight& sight, const Sprite& sponge) {
  Gesture gesture = sight.grab(sponge);
  // One drag runs through all the foam patches in turn, without letting go between them.
  for (const Sprite* patch : sight.all("Foam.png")) gesture.to(centreOf(*patch));
  return gesture.hold(0.3s);
}

Gesture turnTap(const Sight& sight, std::string_view lever) {
  // Tries the places marked by this picture one after another until the lever can be pressed at
  // one.
  for (const Sprite* probe : sight.all("Button_Share.png")) {
    if (Gesture tap = sight.grab(sight.sprite(lever), sceneBox(*probe))) return tap;
  }
  return {};
}

Gesture play(const Sight& sight) {
  using enum Task;
  const auto& scene = dynamic_cast<const DishCleaning&>(sight.scene());
  const Dish& dish = scene.dish();
  // Followed only in the tasks that are worked with a tool, where it must not be null.
  const DishTool* tool = scene.tool();
  switch (scene.task()) {
    case kToBasin:
    case kToCounter: return sight.grab(dish.StandDish).to(sight.at(kBasin));
    case kScrub:
    case kWipe:
    case kDry:
      return sight.grab(tool->sprite).rub(sight.at(kBasin) - sight.reach(tool->design.tip));
    case kCarryBottle: return sight.grab(tool->sprite).to(sight.at(kOverTheDish));
    case kPour: return sight.grab(tool->sprite).hold(3s);
    case kLather: return lather(sight, tool->sprite);
    case kOpenTap: return turnTap(sight, "Valveoff.png").hold(2s);
    case kCloseTap: return turnTap(sight, "Valveon.png");
    case kToLeftStand: return sight.grab(dish.StandDish).to(sight.at(dish.leftSlot));
    case kToRightStand: return sight.grab(dish.StandDish).to(sight.at(dish.rightSlot));
    case kDecorate: return decorate(sight);
    default: return {};
  }
}

const PlayerOf kPlayer{SceneId::kDishCleaning, play};

}  // namespace
}  // namespace sparkle::test
