/*
 * Has fallen objects carried to the places that their shadows mark. taken() stands the object up
 * and shows its shadow, putBack() undoes both, and dropped() leaves it upright on the spot.
 * pieces_ and objects_ are filled together, so one index serves both. Markers appear either all at
 * once or one more after each drop, and the stage ends when every piece is counted.
 */
#include "scenes/mechanics/cleaning/put_away_stage.h"

#include "scenes/mechanics/success_burst.h"

namespace sparkle::cleaning {
namespace {

constexpr int kShadowZ = 5;
constexpr int kObjectZ = 6;
constexpr int kHeldZ = 10;
// The third object has code 883 unless its row gives one.
constexpr int kDragCodeBase = 880;

}  // namespace

// The family has no stem and no marker points, so each row added below brings its own picture and
// hint.
PutAwayStage::PutAwayStage(CleaningScene& scene, int number, const Objects& objects)
    : CarryStage(scene, number,
                 {.stem = {}, .scale = objects.scale, .z = kObjectZ, .hintSizes = kLargeHints},
                 kHeldZ),
      hints_(objects.hints) {
  for (const ObjectRow& row : objects.rows) {
    const int k = static_cast<int>(objects_.size()) + 1;
    // One pointer to member picks the same look from the row and from the stems: the row's own
    // picture if it has one, otherwise the stem with the object's number.
    const auto pictureOf = [&](std::string_view ObjectPictures::*look) {
      const std::string_view own = row.pictures.*look;
      return own.empty() ? numbered(objects.stems.*look, k) : std::string(own);
    };
    // The row passed to add() only views this text, so it has to outlive the call.
    const std::string fallen = pictureOf(&ObjectPictures::fallen);
    pieces_.add({.at = row.at, .picture = fallen, .hint = row.hint});
    objects_.push_back({.fallen = fallen,
                        .upright = row.keepsPicture ? fallen : pictureOf(&ObjectPictures::upright),
                        .ObjectShadow = scene.add({.picture = pictureOf(&ObjectPictures::shadow),
                                                   .at = row.belongs,
                                                   .scale = objects.scale,
                                                   .z = kShadowZ,
                                                   .visible = false}),
                        .dragCode = row.dragCode.value_or(kDragCodeBase + k)});
  }
}

void PutAwayStage::present() {
  if (hints_ == ObjectHints::kAllAtOnce) pieces_.HintPulse();
  // The probe is shared by the stages and was built at 0.4. This stage does not set it back.
  scene_.FingerProbe.setScale(scene_.scaled(1));
  scene_.run(delay(kPause), scene_.armStage());
}

// Touches are let in here and not in present(), so the child can act only after the pause.
void PutAwayStage::arm() {
  scene_.TouchEnable(true);
  if (hints_ == ObjectHints::kAllAtOnce) {
    pieces_.showPendingHints();
    return;
  }
  ++ObjectHintIndex;
  SetObjHintShow();
  pieces_.HintPulse();
}

void PutAwayStage::taken(std::size_t piece) {
  pieces_[piece].sprite.setPicture(objects_[piece].upright);
  objects_[piece].ObjectShadow.show();
}

void PutAwayStage::putBack(std::size_t piece) {
  pieces_[piece].sprite.setPicture(objects_[piece].fallen);
  objects_[piece].ObjectShadow.hide();
}

void PutAwayStage::dropped(std::size_t piece) {
  Sprite& shadow = objects_[piece].ObjectShadow;
  shadow.setOpacity(0);
  // Down from the 10 of a held object to 6, just above the shadows and below whatever is carried
  // next.
  pieces_[piece].sprite.setZ(kObjectZ);
  // The object takes the shadow's exact position, since the probe meets its target before the
  // piece is quite there.
  pieces_[piece].sprite.setPosition(shadow.position());
  scene_.run(SuccessBurst(scene_, shadow.position()));
  ChangeZorder();
}

void PutAwayStage::ChangeZorder() {
  // Every drop is counted at once, so the piece found is the one just dropped.
  countOne();
  if (hints_ == ObjectHints::kAllAtOnce) {
    ObjectComplet();
    return;
  }
  ++ObjectHintIndex;
  scene_.after(0.5s, [this] { SetObjHintShow(); });
  scene_.after(0s, [this] { ObjectComplet(); });
}

void PutAwayStage::ObjectComplet() {
  if (scene_.SceneStage != number() || !allCounted()) return;
  // Passing the turn first makes a second call return above, so the celebration runs once.
  scene_.advance();
  scene_.TouchEnable(false);
  // Ends by arming the following stage; its present() is not called from here.
  scene_.run(scene_.StageCheer(), delay(2s), scene_.armStage());
}

}  // namespace sparkle::cleaning
