/*
 * Builds the toy room's puzzle from a backdrop, three repairs held as members and a set of tidied
 * toys, then hands control to the frame the repairs share, which is entered at kStart.
 */
#include "scenes/puzzles/toy_room/toy_puzzle.h"

#include "scenes/puzzles/toy_room/steps.h"

namespace sparkle::repair::toy_room {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kToyPuzzle, 16);

constexpr Prop kRoom[] = {backdrop("ToyBG.png")};
// They stand in front of the three broken toys, so they are added after those.
constexpr Prop kTidiedToys[] = {
    onBackground("T_Object_1.png", {864, 368}), onBackground("T_Object_2.png", {768, 558}),
    onBackground("T_Object_3.png", {630, 268}), onBackground("T_Object_4.png", {688, 558}),
    onBackground("T_Object_5.png", {998, 516}), onBackground("T_SetObj_6.png", {882, 438}),
    onBackground("T_SetObj_7.png", {382, 374}), onBackground("T_SetObj_8.png", {910, 532}),
    onBackground("T_SetObj_9.png", {468, 290}), onBackground("T_Object_10.png", {686, 492}),
};

}  // namespace

ToyPuzzle::ToyPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {
  // The base and the three repairs are built before this body runs, which puts these toys after
  // them.
  for (const Prop& toy : kTidiedToys) add(toy);
}

void ToyPuzzle::start() { frame_.proceed(kStart, 0s); }

}  // namespace sparkle::repair::toy_room
