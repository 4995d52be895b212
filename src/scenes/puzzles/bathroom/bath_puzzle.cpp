/*
 * Furnishes the bathroom and sets its three repairs going.
 */
#include "scenes/puzzles/bathroom/bath_puzzle.h"

#include "scenes/puzzles/bathroom/steps.h"

namespace sparkle::repair::bathroom {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kBathPuzzle, 11);

constexpr Prop kRoom[] = {
    backdrop("BathBG.png"),
    {.picture = "Bt_SetObj_1.png", .at = Stretched{248, 518}, .scale = PerAxis{0.6f}, .z = 5},
    {.picture = "Bt_SetObj_2.png", .at = Stretched{334, 496}, .scale = PerAxis{0.6f}, .z = 5},
    {.picture = "Bt_SetObj_3.png", .at = Stretched{772, 400}, .scale = PerAxis{0.6f}, .z = 5},
};

}  // namespace

BathPuzzle::BathPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

// Only the wall is started here. The toilet and the mirror need no start of their own: each one's
// first step has the same number as the closing step of the repair before.
void BathPuzzle::start() { frame_.advance(kOpenWall); }

}  // namespace sparkle::repair::bathroom
