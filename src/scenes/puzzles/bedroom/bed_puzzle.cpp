/*
 * Lays out the bedroom from a constant prop list and starts its chain of steps at kStart. The
 * mirror and the lamp are members built on the base's frame_, which therefore has to exist first;
 * from there on their own ToolTrue() methods pass the play from step to step.
 */
#include "scenes/puzzles/bedroom/bed_puzzle.h"

#include "scenes/puzzles/bedroom/steps.h"

namespace sparkle::repair::bedroom {
namespace {

constexpr SceneTraits kTraits{.id = SceneId::kBedPuzzle,
                              .level = 7,
                              .celebration = Celebration::kTouchesOn,
                              .ending = Ending::kCelebrate,
                              .MenuStep = kMenuUnfoldsDown};

constexpr Prop kRoom[] = {
    backdrop("BedRoomBG.png"),
    {.picture = "B_SetObj_1.png", .at = Stretched{640, 320}, .scale = 0.6f, .z = 4},
    {.picture = "B_SetObj_2.png", .at = Stretched{578, 320}, .scale = 0.6f, .z = 4},
    {.picture = "B_SetObj_3.png", .at = Stretched{5, 176}, .scale = 0.6f, .z = 4},
};

}  // namespace

BedPuzzle::BedPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void BedPuzzle::start() { frame_.advance(kStart, 0s); }

}  // namespace sparkle::repair::bedroom
