// The scenes' names, for reports and for the command line.
#pragma once

#include <array>
#include <string_view>

#include "scenes/kit/scene_id.h"

namespace sparkle::test {

// In the order of SceneId.
inline constexpr auto kSceneNames = std::to_array<std::string_view>(
    {"MainScreen",   "LevelScreen",   "BedRoom",      "BathView",     "HallRoomView",
     "KitchenView",  "ToyView",       "GardenView",   "LivingRoom",   "GuestRoom",
     "DrawingRoom",  "BedPuzzle",     "BathPuzzle",   "HallPuzzle",   "KitchenPuzzle",
     "ToyPuzzle",    "GardenPuzzle",  "LivingPuzzle", "GuestPuzzle",  "DrawingPuzzle",
     "AquariumView", "LevelAquerium", "DogView",      "DogInnerView", "SwimmingView",
     "CarWashView",  "DishCleaning",  "PuzzleLevel",  "MatchPuzzle",  "AlphabetPuzzle"});

constexpr std::string_view nameOf(SceneId id) { return kSceneNames.at(static_cast<int>(id)); }

}  // namespace sparkle::test
