#include "scenes/puzzles/hall/hall_puzzle.h"

#include "scenes/puzzles/hall/steps.h"

namespace sparkle {
namespace {

constexpr Prop putAway(std::string_view picture, Stretched at) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = 1};
}

constexpr Prop kRoom[] = {
    backdrop("HallBg.png"),
    putAway("H_SetObj_1.png", {426, 484}),
    putAway("H_SetObj_2.png", {1104, 328}),
    putAway("H_SetObj_3.png", {962, 208}),
    putAway("H_SetObj_4.png", {860, 234}),
    putAway("H_SetObj_5.png", {940, 302}),
    putAway("H_SetObj_6.png", {310, 152}),
    putAway("H_SetObj_7.png", {900, 300}),
};

}  // namespace

HallPuzzle::HallPuzzle(Game& game)
    : RepairPuzzle(game, repair::puzzleTraits(SceneId::kHallPuzzle, 14), kRoom) {}

void HallPuzzle::start() { frame_.proceed(repair::hall::kOpenTelevision, 0s); }

}  // namespace sparkle
