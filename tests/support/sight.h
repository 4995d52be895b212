// What a player is given to decide on its next gesture: the scene as it looks now.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/gesture.h"
#include "support/rig.h"

namespace sparkle::test {

// What a player keeps in mind while it plays one board. Only boards without an end need any.
struct Memory {
  // A change here counts as progress.
  std::map<std::string, int> counts;
  // Set it to have the running scene left through its exit popup.
  bool wantsToLeave = false;
};

class Sight {
 public:
  Sight(Screen& screen, SeededRandom& random, Memory& memory);

  const Screen& screen() const { return screen_; }
  // Of an activity.
  const SceneBase& scene() const { return dynamic_cast<const SceneBase&>(screen_); }
  int stage() const { return scene().SceneStage; }
  Vec2 at(Place place) const { return screen_.at(place); }
  Vec2 reach(Vec2 offset) const { return screen_.reach(offset); }

  // The frontmost sprite on show with this picture, else a hidden one. Throws if there is none.
  const Sprite& sprite(std::string_view picture) const;
  // The same, but null unless it is on show: visible, not transparent, and inside the window.
  const Sprite* shown(std::string_view picture) const;
  bool isShown(const Sprite& sprite) const;
  // Every sprite with this picture, hidden ones too, by z and then in order of arrival.
  std::vector<const Sprite*> all(std::string_view picture) const;

  // A press on an opaque pixel of the sprite that nothing covers: on its own a tap, or go on with
  // .to() and .rub(). Which pixel varies. Empty if none can be seen.
  Gesture grab(const Sprite& sprite) const;
  Gesture grab(std::string_view picture) const;
  // The same, but only where the sprite lies within `tapBox`.
  Gesture grab(const Sprite& sprite, const Rect& tapBox) const;
  // A press inside an invisible `tapBox`. Empty unless a hint hand is showing at that box.
  Gesture underHand(const Rect& tapBox) const;

  SeededRandom& random;
  Memory& memory;

 private:
  bool canTouch(Vec2 point) const;
  bool isCovered(std::size_t index, Vec2 point) const;

  Screen& screen_;
  std::vector<const Sprite*> backToFront_;
};

// The sprite's opacity times its picture's alpha at a point, out of 255.
int strengthAt(const Sprite& sprite, Vec2 scenePoint);

// The frontmost sprite on show with this picture, else a hidden one, else null.
Sprite* findSprite(Screen& screen, std::string_view picture);

}  // namespace sparkle::test
