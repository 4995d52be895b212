/*
 * Furnishes the guest room and starts play with the jigsaw, after which the lamp and the clock
 * take over by step number.
 */
#include "scenes/puzzles/guest_room/guest_puzzle.h"

#include "scenes/puzzles/guest_room/steps.h"

namespace sparkle::repair::guest_room {
namespace {

constexpr SceneTraits kTraits{.id = SceneId::kGuestPuzzle,
                              .level = 9,
                              .celebration = Celebration::kBurstFirst,
                              .ending = Ending::kCelebrateAtOnce};

constexpr Prop tidied(std::string_view picture, Stretched at) {
  return {.picture = picture, .at = at, .scale = 0.6f, .z = 6};
}

constexpr Prop kRoom[] = {
    backdrop("GuestRoomBG.png"),         tidied("SetObj_1.png", {1005, 292}),
    tidied("SetObj_2.png", {896, 308}),  tidied("SetObj_3.png", {930, 302}),
    tidied("SetObj_4.png", {1086, 350}), tidied("SetObj_5.png", {171, 350}),
};

// The hand points only at things in the room, so it stays under the close-ups.
constexpr int kRoomHandZ = 20;

}  // namespace

GuestPuzzle::GuestPuzzle(Game& game) : RepairPuzzle(game, kTraits, kRoom) {
  // 20 lies above the room's things, which reach 7 with the picture on the wall, and below the
  // close-ups, where the jigsaw's backdrop has 30. The body runs after the base class is built, so
  // the hand exists.
  hand_.sprite().setZ(kRoomHandZ);
}

void GuestPuzzle::start() { frame_.proceed(kSwapPieces, 0s); }

}  // namespace sparkle::repair::guest_room
