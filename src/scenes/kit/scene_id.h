// A scene goes to another by its id, so no scene includes another.
#pragma once

namespace sparkle {

enum class SceneId {
  kMainScreen,
  kLevelScreen,
  kBedRoom,
  kBathView,
  kHallRoomView,
  kKitchenView,
  kToyView,
  kGardenView,
  kLivingRoom,
  kGuestRoom,
  kDrawingRoom,
  kBedPuzzle,
  kBathPuzzle,
  kHallPuzzle,
  kKitchenPuzzle,
  kToyPuzzle,
  kGardenPuzzle,
  kLivingPuzzle,
  kGuestPuzzle,
  kDrawingPuzzle,
  kAquariumView,
  kLevelAquerium,
  kDogView,
  kDogInnerView,
  kSwimmingView,
  kCarWashView,
  kDishCleaning,
  kPuzzleLevel,
  kMatchPuzzle,
  kAlphabetPuzzle,
};

}  // namespace sparkle
