// Where the toys stand: in the room, and on the work table of their close-ups.
#pragma once

#include "scenes/kit/prop.h"

namespace sparkle::repair::toy_room {

constexpr Prop inRoom(std::string_view picture, Stretched at) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = 1};
}

constexpr Prop onTable(std::string_view picture, Uniform at, int z = 32) {
  return {.picture = picture, .at = at, .scale = 0.6f, .z = z};
}

inline constexpr Prop kWorkTable{
    .picture = "JTable.png", .at = Stretched{568, 98}, .scale = PerAxis{1}, .z = 31};

}  // namespace sparkle::repair::toy_room
