// The sounds and particles that many scenes use, under names that say what they are.
#pragma once

#include <string_view>

namespace sparkle {

inline constexpr std::string_view kButtonClick = "PlayButton.mp3";  // A button of a menu.
inline constexpr std::string_view kPickClick = "BtnClick.mp3";      // Taking or tapping a thing.
inline constexpr std::string_view kPanelClick = "Button.mp3";  // A tool arrives, or a drop falls.
inline constexpr std::string_view kKnock = "TapButton.mp3";
inline constexpr std::string_view kThud = "pop_up_close.mp3";  // Landing in a bin or a bag.
inline constexpr std::string_view kScrubSound = "Mask.mp3";
inline constexpr std::string_view kGush = "add_powder.mp3";  // Running water.
inline constexpr std::string_view kSparkleSound = "particle.mp3";

inline constexpr std::string_view kSuccessStars = "Complt.plist";
inline constexpr std::string_view kGoldStars = "Untitled14.plist";
inline constexpr std::string_view kBlueStars = "Untitled15.plist";
inline constexpr std::string_view kPinkStars = "Untitled17.plist";
inline constexpr std::string_view kGreenStars = "Untitled18.plist";
inline constexpr std::string_view kConfetti = "particleBg.plist";

}  // namespace sparkle
