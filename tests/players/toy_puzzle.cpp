/*
 * Has the shared repair player play the toy puzzle's scene.
 */
#include "players/repair_player.h"

namespace sparkle::test {
namespace {

const PlayerOf kPlayer{SceneId::kToyPuzzle, playPuzzle};

}  // namespace
}  // namespace sparkle::test
