// The work table on which the toys stand in their close-ups.
#pragma once

#include "scenes/mechanics/repair/close_up_view.h"

namespace sparkle::repair::toy_room {

constexpr Prop onTable(std::string_view picture, Uniform at, int z = 32) {
  return closeUp(picture, at, z);
}

inline constexpr Prop kWorkTable{
    .picture = "JTable.png", .at = Stretched{568, 98}, .scale = PerAxis{1}, .z = 31};

}  // namespace sparkle::repair::toy_room
