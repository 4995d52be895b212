// The engine's words that scenes use on every line.
#pragma once

#include <string>
#include <string_view>

#include "engine/action.h"
#include "engine/emitter.h"
#include "engine/sprite.h"

namespace sparkle {

using namespace std::chrono_literals;

using engine::Action, engine::Emitter, engine::Node, engine::Sprite;
using engine::Rect, engine::Scale, engine::Seconds, engine::Size, engine::Vec2;

using engine::animate, engine::delay, engine::fadeTo, engine::jumpTo, engine::moveTo;
using engine::appear, engine::call, engine::flipX, engine::removeSelf, engine::vanish;
using engine::easeBackInOut, engine::easeBackOut;
using engine::forever, engine::sequence, engine::together;
using engine::scaleTo, engine::turnBy, engine::turnTo;

inline constexpr int kOpaque = 255;

// A member of a family of pictures: numbered("Garbage_", 3) is "Garbage_3.png".
inline std::string numbered(std::string_view stem, int number) {
  return std::string(stem) + std::to_string(number) + ".png";
}

}  // namespace sparkle
