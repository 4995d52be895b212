// A room has no stage but the shared kinds.
#include "players/cleaning_player.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

const PlayerOf kPlayers[] = {
    {SceneId::kBedRoom, playCleaning},      {SceneId::kBathView, playCleaning},
    {SceneId::kHallRoomView, playCleaning}, {SceneId::kKitchenView, playCleaning},
    {SceneId::kToyView, playCleaning},      {SceneId::kGardenView, playCleaning},
    {SceneId::kLivingRoom, playCleaning},   {SceneId::kGuestRoom, playCleaning},
    {SceneId::kDrawingRoom, playCleaning},
};

}  // namespace
}  // namespace sparkle::test
