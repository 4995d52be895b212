/*
 * Lets pieces fly into the container one after another and ends the stage when all are counted.
 * Each drop starts a flight, and ChangeZorder() counts a piece half way through it.
 */
#include "scenes/mechanics/cleaning/collect_stage.h"

namespace sparkle::cleaning {

void CollectStage::present() {
  ++GarbageHintIndex;
  GarbgHintShow();
  scene_.TouchEnable(true);
  pieces_.HintPulse();
}

void CollectStage::dropped(std::size_t piece) {
  scene_.hand.hide();
  const Action flight = launch(piece);
  pieces_[piece].sprite.run(flight, scene_.touches(true));
  // A flight of 1 s is counted after 0.5 s, when the piece changes its z to sink into the
  // container.
  scene_.after(Seconds{flight.duration() / 2}, [this] { ChangeZorder(); });
  scene_.run(delay(0.3s), scene_.sound(kThud), delay(0.5s), scene_.praise());
}

void CollectStage::ChangeZorder() {
  // present() made this 1, so the first count asks for marker 2. After the last piece it is one
  // past the end, which showHint() ignores.
  ++GarbageHintIndex;
  scene_.after(0.5s, [this] { GarbgHintShow(); });
  if (const auto piece = countOne()) pieces_[*piece].sprite.setZ(zInside(*piece));
  scene_.after(0s, [this] { ObjectComplet(); });
}

void CollectStage::ObjectComplet() {
  // Two counts in quick succession both find the work done; only the first may end the stage.
  if (scene_.SceneStage != number() || !allCounted()) return;
  scene_.advance();
  scene_.TouchEnable(false);
  scene_.run(delay(1s), scene_.StageCheer(), delay(1.5s), afterCheer());
}

}  // namespace sparkle::cleaning
