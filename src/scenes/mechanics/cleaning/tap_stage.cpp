/*
 * Lets touches in once the onArm hook has run, and answers a pick on the target with onTap; a pick
 * elsewhere changes nothing.
 */
#include "scenes/mechanics/cleaning/tap_stage.h"

namespace sparkle::cleaning {

void TapStage::arm() {
  tap_.onArm();
  scene_.TouchEnable(true);
  scene_.pointAt(tap_.hand.at, tap_.hand.fromBelow);
}

void TapStage::pick() {
  if (!scene_.isTouched(tap_.target)) return;
  scene_.CallSound(kPickClick);
  if (!tap_.hand.staysAfterTap) scene_.hand.hide();
  tap_.onTap();
}

// The lambda copies `exit`, so the caller's table may go away, but it holds the scene by
// reference.
ExitStage::ExitStage(CleaningScene& scene, const Exit& exit, const Sprite& ExitItem)
    : TapStage(scene, exit.stage, {.target = ExitItem, .hand = exit.hand, .onTap = [&scene, exit] {
                                     if (exit.stageLeaving) scene.SceneStage = *exit.stageLeaving;
                                     scene.goTo(exit.leadsTo, Transition::kFade);
                                   }}) {}

}  // namespace sparkle::cleaning
