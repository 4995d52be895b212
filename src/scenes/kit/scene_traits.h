// The ways in which an activity differs from the others in what the kit does for it.
#pragma once

#include "scenes/kit/exit_popup.h"
#include "scenes/kit/progress_meter.h"
#include "scenes/kit/settings_menu.h"

namespace sparkle {

// How LevelComplete plays.
enum class Celebration {
  kCheerFirst,    // The cheer, then the sparkle sound and the confetti.
  kBurstFirst,    // The other way round.
  kTouchesOn,     // Switches input on, then as kBurstFirst.
  kOverTheLetter  // The cheer, and confetti over the alphabet's letter with no sparkle sound.
};

// What AlertOpen does once the last balloon has gone.
enum class Ending {
  kNoBalloons,
  kCelebrate,        // LevelComplete at the next step; NextLevel 2 s later.
  kCelebrateAtOnce,  // The same, but the celebration itself sounds at the next step.
  kLeaveAtOnce,      // Fades to the level select, with no celebration and no record.
};

enum class Keypad {
  kFollowsTouches,  // TouchEnable switches it, so it is off until the first TouchEnable(true).
  kOwnListener,     // Always listens; the back key acts while touches are on.
};

struct SceneTraits {
  SceneId id;
  // The N of the record "Unlock_N"; 0 in a scene that records nothing.
  int level = 0;
  Celebration celebration = Celebration::kCheerFirst;
  Ending ending = Ending::kNoBalloons;
  SceneId nextLevelLeadsTo = SceneId::kLevelScreen;

  Vec2 MenuStep = kMenuUnfoldsRight;
  Stretched moreAppsParking{-498864, 590};
  MeterPlace meter{};
  int particleZ = 100;
  float TabletYOffset = Layout::kUsualTabletYOffset;

  SceneId yesLeadsTo = SceneId::kLevelScreen;
  Transition yesTransition = Transition::kFade;
  MoreOrder moreOrder = MoreOrder::kPageThenBanner;
  Keypad keypad = Keypad::kFollowsTouches;
  // Whether the set-up logs its first three markers.
  bool logsSetUp = true;
};

}  // namespace sparkle
