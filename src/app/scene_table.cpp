#include "app/scene_table.h"

#include <stdexcept>

#include "scenes/learning/alphabet_puzzle.h"
#include "scenes/learning/match_puzzle.h"
#include "scenes/learning/puzzle_level.h"
#include "scenes/menus/level_screen.h"
#include "scenes/menus/main_screen.h"
#include "scenes/pets/aquarium/aquarium_view.h"
#include "scenes/pets/aquarium/level_aquerium.h"
#include "scenes/pets/dog/dog_inner_view.h"
#include "scenes/pets/dog/dog_view.h"
#include "scenes/puzzles/bathroom/bath_puzzle.h"
#include "scenes/puzzles/bedroom/bed_puzzle.h"
#include "scenes/puzzles/drawing_room/drawing_puzzle.h"
#include "scenes/puzzles/garden/garden_puzzle.h"
#include "scenes/puzzles/guest_room/guest_puzzle.h"
#include "scenes/puzzles/hall/hall_puzzle.h"
#include "scenes/puzzles/kitchen/kitchen_puzzle.h"
#include "scenes/puzzles/living_room/living_puzzle.h"
#include "scenes/puzzles/toy_room/toy_puzzle.h"
#include "scenes/rooms/room.h"
#include "scenes/washing/car_wash/car_wash_view.h"
#include "scenes/washing/dishes/dish_cleaning.h"
#include "scenes/washing/pool/swimming_view.h"

namespace sparkle {

std::unique_ptr<engine::Scene> createSceneById(SceneId id, Game& game) {
  switch (id) {
    case SceneId::kMainScreen: return createScene<MainScreen>(game);
    case SceneId::kLevelScreen: return createScene<LevelScreen>(game);
    case SceneId::kBedRoom: return createScene<cleaning::Room>(game, cleaning::BedRoom);
    case SceneId::kBathView: return createScene<cleaning::Room>(game, cleaning::BathView);
    case SceneId::kHallRoomView: return createScene<cleaning::Room>(game, cleaning::HallRoomView);
    case SceneId::kKitchenView: return createScene<cleaning::Room>(game, cleaning::KitchenView);
    case SceneId::kToyView: return createScene<cleaning::Room>(game, cleaning::ToyView);
    case SceneId::kGardenView: return createScene<cleaning::Room>(game, cleaning::GardenView);
    case SceneId::kLivingRoom: return createScene<cleaning::Room>(game, cleaning::LivingRoom);
    case SceneId::kGuestRoom: return createScene<cleaning::Room>(game, cleaning::GuestRoom);
    case SceneId::kDrawingRoom: return createScene<cleaning::Room>(game, cleaning::DrawingRoom);
    case SceneId::kAquariumView: return createScene<aquarium::AquariumView>(game);
    case SceneId::kLevelAquerium: return createScene<aquarium::LevelAquerium>(game);
    case SceneId::kDogView: return createScene<dog::DogView>(game);
    case SceneId::kDogInnerView: return createScene<dog::DogInnerView>(game);
    case SceneId::kCarWashView: return createScene<washing::CarWashView>(game);
    case SceneId::kDishCleaning: return createScene<washing::DishCleaning>(game);
    case SceneId::kPuzzleLevel: return createScene<PuzzleLevel>(game);
    case SceneId::kMatchPuzzle: return createScene<MatchPuzzle>(game);
    case SceneId::kAlphabetPuzzle: return createScene<AlphabetPuzzle>(game);
    case SceneId::kBedPuzzle: return createScene<BedPuzzle>(game);
    case SceneId::kBathPuzzle: return createScene<BathPuzzle>(game);
    case SceneId::kDrawingPuzzle: return createScene<DrawingPuzzle>(game);
    case SceneId::kKitchenPuzzle: return createScene<KitchenPuzzle>(game);
    case SceneId::kGuestPuzzle: return createScene<GuestPuzzle>(game);
    case SceneId::kHallPuzzle: return createScene<HallPuzzle>(game);
    case SceneId::kGardenPuzzle: return createScene<GardenPuzzle>(game);
    case SceneId::kToyPuzzle: return createScene<ToyPuzzle>(game);
    case SceneId::kLivingPuzzle: return createScene<LivingPuzzle>(game);
    case SceneId::kSwimmingView: return createScene<pool::SwimmingView>(game);
  }
  throw std::invalid_argument("no such scene");
}

}  // namespace sparkle
