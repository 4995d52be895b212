/*
 * Builds the hall scene from fixed props and starts play at step 1, on which the television's
 * close-up opens; the speaker joins in at step 20, which the television asks for when it closes
 * its own part.
 */
#include "scenes/puzzles/hall/hall_puzzle.h"

#include "scenes/puzzles/hall/steps.h"

namespace sparkle::repair::hall {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kHallPuzzle, 14);

constexpr Prop kRoom[] = {
    backdrop("HallBg.png"),
    onBackground("H_SetObj_1.png", {426, 484}),
    onBackground("H_SetObj_2.png", {1104, 328}),
    onBackground("H_SetObj_3.png", {962, 208}),
    onBackground("H_SetObj_4.png", {860, 234}),
    onBackground("H_SetObj_5.png", {940, 302}),
    onBackground("H_SetObj_6.png", {310, 152}),
    onBackground("H_SetObj_7.png", {900, 300}),
};

}  // namespace

HallPuzzle::HallPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void HallPuzzle::start() { frame_.proceed(kOpenTelevision, 0s); }

}  // namespace sparkle::repair::hall
