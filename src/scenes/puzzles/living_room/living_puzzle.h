// The living room's repairs: the telephone is wiped, glued and given its keys, the pillow is sewn,
// and the picture over the sofa is pieced together.
#pragma once

#include "scenes/mechanics/repair/repair_puzzle.h"
#include "scenes/puzzles/living_room/picture_frame.h"
#include "scenes/puzzles/living_room/pillow.h"
#include "scenes/puzzles/living_room/telephone.h"

namespace sparkle::repair::living_room {

class LivingPuzzle final : public RepairPuzzle {
 public:
  explicit LivingPuzzle(Game& game);

 private:
  void start() override;

  Telephone telephone_{frame_};
  Pillow pillow_{frame_};
  PictureFrame picture_{frame_};
};

}  // namespace sparkle::repair::living_room
