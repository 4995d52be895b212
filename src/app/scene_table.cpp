/*
 * Turns a scene id into a new scene that the caller owns. SparkleApp::launch calls createSceneById
 * for the first scene and also stores the function in Game, so code that holds the Game can ask
 * for a scene by id without including its class. Nothing is kept here between calls: asking twice
 * for one id gives two separate scenes.
 */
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
  namespace rooms = cleaning::rooms;
  // There is no default label, so a compiler that checks switches over enums can point out a
  // SceneId without a case. A new scene needs its id, its header above and its case here.
  switch (id) {
    case SceneId::kMainScreen: return createScene<menus::MainScreen>(game);
    case SceneId::kLevelScreen: return createScene<menus::LevelScreen>(game);
    // The nine rooms share the class Room and differ here only in the second argument, so a change
    // to Room reaches them all.
    case SceneId::kBedRoom: return createScene<rooms::Room>(game, rooms::BedRoom);
    case SceneId::kBathView: return createScene<rooms::Room>(game, rooms::BathView);
    case SceneId::kHallRoomView: return createScene<rooms::Room>(game, rooms::HallRoomView);
    case SceneId::kKitchenView: return createScene<rooms::Room>(game, rooms::KitchenView);
    case SceneId::kToyView: return createScene<rooms::Room>(game, rooms::ToyView);
    case SceneId::kGardenView: return createScene<rooms::Room>(game, rooms::GardenView);
    case SceneId::kLivingRoom: return createScene<rooms::Room>(game, rooms::LivingRoom);
    case SceneId::kGuestRoom: return createScene<rooms::Room>(game, rooms::GuestRoom);
    case SceneId::kDrawingRoom: return createScene<rooms::Room>(game, rooms::DrawingRoom);
    // From here on each id has a class of its own, built from the game alone.
    case SceneId::kBedPuzzle: return createScene<repair::bedroom::BedPuzzle>(game);
    case SceneId::kBathPuzzle: return createScene<repair::bathroom::BathPuzzle>(game);
    case SceneId::kHallPuzzle: return createScene<repair::hall::HallPuzzle>(game);
    case SceneId::kKitchenPuzzle: return createScene<repair::kitchen::KitchenPuzzle>(game);
    case SceneId::kToyPuzzle: return createScene<repair::toy_room::ToyPuzzle>(game);
    case SceneId::kGardenPuzzle: return createScene<repair::garden::GardenPuzzle>(game);
    case SceneId::kLivingPuzzle: return createScene<repair::living_room::LivingPuzzle>(game);
    case SceneId::kGuestPuzzle: return createScene<repair::guest_room::GuestPuzzle>(game);
    case SceneId::kDrawingPuzzle: return createScene<repair::drawing_room::DrawingPuzzle>(game);
    case SceneId::kAquariumView: return createScene<aquarium::AquariumView>(game);
    case SceneId::kLevelAquerium: return createScene<aquarium::LevelAquerium>(game);
    case SceneId::kDogView: return createScene<dog::DogView>(game);
    case SceneId::kDogInnerView: return createScene<dog::DogInnerView>(game);
    case SceneId::kSwimmingView: return createScene<pool::SwimmingView>(game);
    case SceneId::kCarWashView: return createScene<car_wash::CarWashView>(game);
    case SceneId::kDishCleaning: return createScene<dishes::DishCleaning>(game);
    case SceneId::kPuzzleLevel: return createScene<learning::PuzzleLevel>(game);
    case SceneId::kMatchPuzzle: return createScene<learning::MatchPuzzle>(game);
    case SceneId::kAlphabetPuzzle: return createScene<learning::AlphabetPuzzle>(game);
  }
  // Reached only by a value that matches no case, such as an integer cast to SceneId.
  // Director::replaceScene would take a null scene for no replacement at all, so the exception
  // makes a bad id show at once.
  throw std::invalid_argument("no such scene");
}

}  // namespace sparkle
