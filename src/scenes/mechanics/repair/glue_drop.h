// Glue drips from the tube while its marks come in on the broken thing.
#pragma once

#include <string_view>
#include <vector>

#include "scenes/mechanics/repair/tool.h"

namespace sparkle::repair {

inline constexpr std::string_view kClosedTube = "Giue_Tube.png";
inline constexpr std::string_view kOpenTube = "GlueTube.png";
inline constexpr Seconds kGlueTime = 2s;

struct Drip {
  Place from;
  Place to;
};

class GlueDrop {
 public:
  explicit GlueDrop(Tool& tube);

  // Drips for kGlueTime while each mark runs `comeIn`. Then the tube, closed again where it stands,
  // is left to `set`.
  void DropAnim(const Drip& drip, const std::vector<Sprite*>& marks, Callback set,
                const Action& comeIn = fadeTo(kGlueTime, kOpaque));

 private:
  Tool& tube_;
  SceneBase& scene_;
  Sprite& drop_;
};

}  // namespace sparkle::repair
