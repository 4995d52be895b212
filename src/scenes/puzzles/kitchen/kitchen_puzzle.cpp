#include "scenes/puzzles/kitchen/kitchen_puzzle.h"

#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle {
namespace {

constexpr Prop tidied(std::string_view picture, Stretched at) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = 5};
}

constexpr Prop kRoom[] = {
    backdrop("KitchenBG.png"),
    tidied("K_SetObj_1.png", {312, 578}),
    tidied("K_SetObj_2.png", {101, 577}),
    tidied("K_SetObj_3.png", {354, 578}),
    tidied("K_SetObj_4.png", {218, 584}),
    tidied("K_SetObj_5.png", {476, 530}),
    tidied("K_SetObj_6.png", {680, 516}),
    tidied("K_SetObj_7.png", {630, 526}),
    tidied("K_SetObj_8.png", {560, 556}),
    tidied("K_SetObj_9.png", {514, 556}),
};

}  // namespace

KitchenPuzzle::KitchenPuzzle(Game& game)
    : RepairPuzzle(game, repair::puzzleTraits(SceneId::kKitchenPuzzle, 8), kRoom) {}

void KitchenPuzzle::start() { frame_.proceed(repair::kitchen::kOpenWall); }

}  // namespace sparkle
