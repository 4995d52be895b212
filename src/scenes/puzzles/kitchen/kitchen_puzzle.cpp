/*
 * Sets up the kitchen with its nine objects and starts play at step 24, which opens the wall. The
 * repairs then overlap by sharing step numbers: kWallMended is also kTapSink, and kSinkMended is
 * also kTapLamp, so one repair closes on the step that makes the next wait for its tap.
 */
#include "scenes/puzzles/kitchen/kitchen_puzzle.h"

#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {
namespace {

constexpr SceneTraits kTraits = puzzleTraits(SceneId::kKitchenPuzzle, 8);

constexpr int kTidiedZ = 5;
constexpr Prop kRoom[] = {
    backdrop("KitchenBG.png"),
    onBackground("K_SetObj_1.png", {312, 578}, kTidiedZ),
    onBackground("K_SetObj_2.png", {138, 577}, kTidiedZ),
    onBackground("K_SetObj_3.png", {354, 578}, kTidiedZ),
    onBackground("K_SetObj_4.png", {218, 584}, kTidiedZ),
    onBackground("K_SetObj_5.png", {476, 530}, kTidiedZ),
    onBackground("K_SetObj_6.png", {680, 516}, kTidiedZ),
    onBackground("K_SetObj_7.png", {630, 526}, kTidiedZ),
    onBackground("K_SetObj_8.png", {560, 556}, kTidiedZ),
    onBackground("K_SetObj_9.png", {514, 556}, kTidiedZ),
};

}  // namespace

KitchenPuzzle::KitchenPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {}

void KitchenPuzzle::start() { frame_.proceed(kOpenWall); }

}  // namespace sparkle::repair::kitchen
