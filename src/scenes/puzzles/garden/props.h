// What the garden's three repairs have in common.
#pragma once

namespace sparkle::repair::garden {

inline constexpr int kPartWaiting = 255;
inline constexpr int kPartPlaced = 250;

}  // namespace sparkle::repair::garden
