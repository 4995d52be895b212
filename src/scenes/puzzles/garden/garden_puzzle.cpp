#include "scenes/puzzles/garden/garden_puzzle.h"

#include "scenes/puzzles/garden/steps.h"

namespace sparkle {
namespace {

constexpr SceneTraits kTraits = repair::puzzleTraits(SceneId::kGardenPuzzle, 1);
constexpr Prop kRoom[] = {backdrop("GardenBg.png")};

}  // namespace

GardenPuzzle::GardenPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void GardenPuzzle::start() { frame_.proceed(repair::garden::kStart, 0s); }

}  // namespace sparkle
