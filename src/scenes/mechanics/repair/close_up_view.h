// A broken thing, enlarged, on a background that covers the room.
#pragma once

#include <initializer_list>
#include <vector>

#include "scenes/kit/screen.h"

namespace sparkle::repair {

// A picture in a close-up, at the size that most of them have.
constexpr Prop closeUp(std::string_view picture, Uniform at, int z, Vec2 anchor = {0.5f, 0.5f}) {
  return {.picture = picture, .at = at, .scale = 0.6f, .z = z, .anchor = anchor};
}

class CloseUpView {
 public:
  static constexpr int kBackgroundZ = 30;

  CloseUpView(Screen& screen, std::string_view CloseUpBackground, int z = kBackgroundZ)
      : screen_(screen) {
    add(backdrop(CloseUpBackground, z));
  }
  // With `scenery`, which is only there to be seen.
  CloseUpView(Screen& screen, std::string_view CloseUpBackground,
              std::initializer_list<Prop> scenery, int z = kBackgroundZ)
      : CloseUpView(screen, CloseUpBackground, z) {
    for (const Prop& prop : scenery) add(prop);
  }

  // A sprite that is hidden until the view opens and again once it closes. If the prop itself is
  // hidden, the opening leaves it so.
  Sprite& add(const Prop& prop) {
    Sprite& sprite = screen_.add(prop);
    sprite.hide();
    members_.push_back({&sprite, prop.visible});
    return sprite;
  }

  void open() {
    for (const Member& member : members_) member.sprite->setVisible(member.showsAtOpening);
  }
  void close() {
    for (const Member& member : members_) member.sprite->hide();
  }

 private:
  struct Member {
    Sprite* sprite;
    bool showsAtOpening;
  };

  Screen& screen_;
  std::vector<Member> members_;
};

}  // namespace sparkle::repair
