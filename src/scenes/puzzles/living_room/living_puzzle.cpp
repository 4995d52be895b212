#include "scenes/puzzles/living_room/living_puzzle.h"

#include "scenes/puzzles/living_room/steps.h"

namespace sparkle::repair::living_room {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kLivingPuzzle, 10);

constexpr Prop kRoom[] = {
    backdrop("LivingRoomBG.png"),
    {.picture = "lamp_Cilling.png", .at = Stretched{700, 524}, .scale = 0.6f, .z = 8},
};
// He sits in front of the telephone, so he is added after it.
constexpr Prop kTeddy{.picture = "SetTeady.png", .at = Stretched{363, 390}, .scale = 0.6f, .z = 4};

}  // namespace

LivingPuzzle::LivingPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) { add(kTeddy); }

void LivingPuzzle::start() { frame_.proceed(kStart, 0s); }

}  // namespace sparkle::repair::living_room
