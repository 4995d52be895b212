// Carrying a tool or a piece onto one target. Reaching it ends the hold with the finger still down.
#pragma once

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

struct Drag {
  int code;
  const Node* target = nullptr;
  // Where the held sprite is set down. It keeps its held look.
  std::optional<Place> restsAt{};
  std::optional<Hint> hint{};
  bool pulsesAfterMiss = true;
  // Whether it can be picked up from where it was set down, and so arrive or miss once more.
  bool canBeTakenAgain = false;
  Callback picked{};
  // Let go elsewhere, and back in the panel.
  Callback missed{};
  Callback arrived{};
};

void DragToTarget(Tool& tool, Drag drag);

// One item out of a thumb that stays in the panel and shows how many are left, as nails do.
struct Handout {
  Sprite* item;
  // The target. It shows while the item is held.
  Sprite* mark;
  // The thumb's picture once this item is out.
  std::string_view thumbWithout;
  Place restsAt;
};

// `thumb` has `staysInPanel`. Its grip is the item's, until that is set down. Of `drag`, the target
// and the resting point are filled in.
void handOut(Tool& thumb, const Handout& handout, Drag drag);

}  // namespace sparkle::repair
