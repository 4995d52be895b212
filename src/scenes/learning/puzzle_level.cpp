/*
 * Builds a menu of six picture tiles and turns a touch into a change of scene. TouchOnSprite()
 * tests the back button, the more-apps button and then the tiles, and the first hit wins. The back
 * button and the tiles bounce before they act, while the back key acts at once. The chosen
 * category travels to the puzzle in game().CATEGORY.
 */
#include "scenes/learning/puzzle_level.h"

#include <array>

#include "engine/director.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/settings_menu.h"

namespace sparkle::learning {
namespace {

// Counting starts at 1 and kTiles lists its rows in the same order, so a category's tile is found
// at category - 1: kAnimal is 5 and its tile is tiles_[4].
enum Category { kFruit = 1, kVegetable, kFood, kToy, kAnimal, kBird };

struct CategoryTile {
  std::string_view picture;
  Stretched at;
  int z;
};

// By category.
constexpr std::array<CategoryTile, 6> kTiles{{
    {"01_Fruit.png", {220, 450}, 2},
    {"02_Vagetrable.png", {575, 450}, 2},
    {"03_Food.png", {925, 450}, 4},
    {"04_Toy.png", {220, 200}, 1},
    {"05_Animal.png", {575, 200}, 1},
    {"06_Bird.png", {925, 200}, 1},
}};
// A category that is absent from this list would have a tile that ignores touches. Where two tiles
// overlap, the one named earlier takes the touch.
constexpr std::array kTapOrder{kToy, kAnimal, kBird, kFood, kVegetable, kFruit};
constexpr float kTileScale = 0.5f;
constexpr float kTilePeak = 0.55f;

constexpr Prop kBackButton{.picture = "NextBtn.png", .at = Stretched{55, 588}, .z = 200};
constexpr float kBackButtonPressed = 0.9f;
constexpr Stretched kMoreAppsParking{-48864, 590};

}  // namespace

PuzzleLevel::PuzzleLevel(Game& game) : Screen(game, SceneId::kPuzzleLevel) {
  game.ads.hideAd();
  add(backdrop("PuzzleLevelBG.png"));
  for (const CategoryTile& tile : kTiles) {
    tiles_.push_back(
        &add({.picture = tile.picture, .at = tile.at, .scale = kTileScale, .z = tile.z}));
  }
  backButton_ = &add(kBackButton);
  MoreAppsButton = &addMoreAppsButton(*this, kMoreAppsParking);
  BannerSquash();
}

void PuzzleLevel::keyReleased(int keyCode) {
  if (keyCode == engine::kBackKey) Back_Call();
}

void PuzzleLevel::TouchOnSprite() {
  if (isTouched(*backButton_)) {
    bounceThen(*backButton_, 1, kBackButtonPressed, call([this] { Back_Call(); }));
    return;
  }
  if (isTouched(*MoreAppsButton)) {
    CallSound(kButtonClick);
    game().ads.MoreGame();
    return;
  }
  for (const Category category : kTapOrder) {
    Sprite& tile = *tiles_[category - 1];
    if (!isTouched(tile)) continue;
    bounceThen(tile, kTilePeak, kTileScale, call([this, category] { openCategory(category); }));
    return;
  }
}

// `peak` and `rest` are design scales, which scaled() converts for the window. A tile swells from
// 0.5 to 0.55 and settles at 0.5 again.
void PuzzleLevel::bounceThen(Sprite& button, float peak, float rest, Action operation) {
  CallSound(kButtonClick);
  button.run(pressBounce(scaled(peak), scaled(rest)), std::move(operation));
}

void PuzzleLevel::openCategory(int category) {
  // Two bounces can end in one step, and the puzzle that the first opened reads CATEGORY again.
  if (game().director.isReplacingScene()) return;
  // Has to be set before goTo(), since the puzzle reads it. If the toy and the bird tile are both
  // bouncing and the toy's ends first, this stays 4: the bird's call has already returned above.
  game().CATEGORY = category;
  game().ads.showFullAd();
  goTo(SceneId::kMatchPuzzle, Transition::kCut);
}

void PuzzleLevel::Back_Call() { goTo(SceneId::kLevelScreen, Transition::kCut); }

}  // namespace sparkle::learning
