/*
 * Sets up the garden's room and starts play at kStart, from where the bench, the hammock and the
 * statue carry the steps on.
 */
#include "scenes/puzzles/garden/garden_puzzle.h"

#include "scenes/puzzles/garden/steps.h"

namespace sparkle::repair::garden {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kGardenPuzzle, 1);
constexpr Prop kRoom[] = {backdrop("GardenBg.png")};

}  // namespace

GardenPuzzle::GardenPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void GardenPuzzle::start() { frame_.proceed(kStart, 0s); }

}  // namespace sparkle::repair::garden
