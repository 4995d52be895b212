/*
 * Lays out the drawing room from a constant prop list and opens the guitar as the first step, with
 * no wait. The guitar and the flower pot share the base's frame_ and are linked by the step
 * kBackInRoom: Guitar closes its view on it, and FlowerPot begins to wait for its tap.
 */
#include "scenes/puzzles/drawing_room/drawing_puzzle.h"

#include "scenes/puzzles/drawing_room/steps.h"

namespace sparkle::repair::drawing_room {
namespace {

constexpr SceneTraits kTraits{.id = SceneId::kDrawingPuzzle,
                              .level = 12,
                              .celebration = Celebration::kTouchesOn,
                              .ending = Ending::kCelebrate,
                              .MenuStep = kMenuUnfoldsDown};

constexpr Prop kRoom[] = {
    backdrop("DrawingRoomBG.png"),
    {.picture = "Paint_Board.png", .at = Stretched{37, 98}, .scale = 0.5f, .z = 2},
    {.picture = "Bag_Close_Part.png", .at = Stretched{576, 182}, .scale = 0.13f, .z = 4},
    {.picture = "D_SetObj_1.png", .at = Stretched{515, 240}, .scale = 0.7f, .z = 4},
    {.picture = "D_SetObj_2.png", .at = Stretched{465, 240}, .scale = 0.7f, .z = 4},
    {.picture = "D_SetObj_3.png", .at = Stretched{318, 230}, .scale = 0.7f, .z = 4},
};

}  // namespace

DrawingPuzzle::DrawingPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void DrawingPuzzle::start() { frame_.proceed(kOpenGuitar, 0s); }

}  // namespace sparkle::repair::drawing_room
