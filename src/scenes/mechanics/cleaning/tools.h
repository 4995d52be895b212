// A cleaning tool as a table, and the tools that most scenes share.
#pragma once

#include <optional>

#include "scenes/kit/layout.h"

namespace sparkle::cleaning {

// The end of a tool that does the work. Offsets count from the finger.
struct Tip {
  enum class Probe { kFinger, kToolTip };

  Probe probe = Probe::kFinger;
  Vec2 offset{};
  // None leaves the probe as large as it is.
  std::optional<float> probeScale{};
  // Where the TowelParticle follows, if it does.
  std::optional<Vec2> suds{};
};

struct ToolRow {
  std::string_view picture;
  float scale = 0.6f;
  Vec2 anchor{0.5f, 0.5f};
  float rotation = 0;
  Stretched parked;
  Stretched working;
  // Where it goes after its stage, if not back to where it was parked.
  std::optional<Stretched> leavesTo{};
  // Where the hand points at it on the design screen. On any other, the hand keeps its distance
  // from `working` as the pictures keep their size.
  Stretched hand;
  // From its stage's presentation until it starts to slide in.
  Seconds wait = 1s;
  // Its presentation leaves touches as they are. After the garbage they are on, so a quick child
  // can take it on its way in.
  bool canBeCaught = false;
  Tip tip{};
};

inline constexpr ToolRow DirtBrush{
    .picture = "DirtRemoverBrush.png",
    .scale = 0.7f,
    .anchor = {0.63f, 0.5f},
    .parked = {1830, 300},
    .working = {1030, 300},
    .hand = {1040, 380},
    .tip = {.probe = Tip::Probe::kToolTip, .offset = {-20, -150}, .suds = Vec2{-20, -150}},
};

inline constexpr ToolRow WaterBrush{
    .picture = "WaterRemoverBrush.png",
    .scale = 0.7f,
    .anchor = {0.63f, 0.5f},
    .parked = {1830, 300},
    .working = {1030, 300},
    .hand = {1040, 380},
    .tip = {.probe = Tip::Probe::kToolTip, .offset = {-30, -160}, .suds = Vec2{-30, -160}},
};

inline constexpr ToolRow WebRemover{
    .picture = "SpiderRemover.png",
    .anchor = {0.8f, 0.2f},
    .parked = {1860, 125},
    .working = {1060, 125},
    .hand = {1060, 232},
    .tip = {.offset = {-60, 145}, .probeScale = 0.5f},
};

inline constexpr ToolRow SprayBottle{
    .picture = "WaterSpray.png",
    .anchor = {0.5f, 0.4f},
    .parked = {1840, 145},
    .working = {1040, 145},
    .hand = {1050, 310},
    .wait = 0.75s,
    .tip = {.offset = {45, 85}, .probeScale = 0.25f},
};

inline constexpr ToolRow Towel{
    .picture = "Towel.png",
    .parked = {1840, 145},
    .working = {1040, 145},
    .hand = {1050, 300},
    .tip = {.probeScale = 1.f, .suds = Vec2{}},
};

}  // namespace sparkle::cleaning
