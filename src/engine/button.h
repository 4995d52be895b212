// A picture that answers a tap by itself, whatever the scene's listener does. It serves as an image
// button and, as the child of a plain node, as an item of a menu.
#pragma once

#include <functional>
#include <utility>

#include "engine/sprite.h"

namespace engine {

class Button final : public Sprite {
 public:
  Button(AssetCache& assets, std::string_view picture, std::function<void()> onTap)
      : Sprite(assets, picture), onTap_(std::move(onTap)) {}

  // A finger was pressed and released inside.
  void tap() const { onTap_(); }

 private:
  std::function<void()> onTap_;
};

}  // namespace engine
