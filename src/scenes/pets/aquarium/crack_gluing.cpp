/*
 * Runs the gluing step, in which the finger brings the tube to the marker and the rest plays by
 * itself. present slides the tube in and opens the touches, and pick, move and lift follow the
 * finger. When the tube meets the marker, squeeze takes it out of the finger's hold, and the fade
 * of the glue ends in DropHide. That moves the stage on to kRefill and sends the tube off, with
 * presentStep as the last action.
 */
#include "scenes/pets/aquarium/crack_gluing.h"

#include "scenes/kit/motions.h"

namespace sparkle::aquarium {
namespace {

constexpr std::string_view kClosedTube = "Giue_Tube.png";
constexpr std::string_view kOpenTube = "GlueTube.png";
constexpr Uniform kTubeHome{1010, 145};
constexpr Uniform kTubeLeavesTo{950, -590};
constexpr Uniform kTubeGone{1010, -1355};
constexpr Glide kTubeToCrack{{1050, 300}, {905, 440}, 0.5s};
// Where the tube has to come, and where it is then held, so that its nozzle is over the crack.
constexpr Uniform kTubeGoal{906, 384};
constexpr Uniform kTubeAtWork{915, 410};
constexpr Uniform kNozzle{834, 330};
constexpr Uniform kDropLanding{820, 306};

constexpr Prop kTube = piece(kClosedTube, {1010, -855}, 15, 0.6f);
constexpr Prop kCrack = piece("Glass_Broken.png", {812, 278}, 10, 0.7f);
constexpr Prop kGlueMark = withOpacity(0, piece("Glue.png", {810, 278}, 13, 0.3f));
constexpr float kGlueMarkRotation = 140;
constexpr Prop kDrop = hidden(piece("Glue_Drop.png", kNozzle, 14, 0.5f));

}  // namespace

CrackGluing::CrackGluing(TankScene& scene, Sprite& marker)
    : scene_(scene),
      marker_(marker),
      tube_(scene.add(kTube)),
      crack_(scene.add(kCrack)),
      glue_(scene.add(kGlueMark)),
      drop_(scene.add(kDrop)) {
  glue_.setRotation(kGlueMarkRotation);
  // Loaded ahead, because pick swaps this picture in while the finger is already on the tube.
  scene_.preload(kOpenTube);
}

void CrackGluing::present() {
  scene_.HintHand.sprite.hide();
  scene_.HintHand.glide(kTubeToCrack);
  scene_.HintHand.showAfter(1.5s);
  tube_.run(moveTo(1s, scene_.at(kTubeHome)), scene_.touches(true));
  scene_.put(marker_, kTubeGoal);
}

void CrackGluing::pick() {
  if (!scene_.taps(tube_)) return;
  scene_.DragTarget = kGlue;
  // A tube taken before its hand has come keeps the hand away: the glide restarts without it.
  scene_.HintHand.glide(kTubeToCrack);
  scene_.HintHand.sprite.hide();
  tube_.setPicture(kOpenTube);
}

void CrackGluing::move(Vec2 finger) {
  tube_.setPosition(finger);
  if (tube_.meets(marker_)) squeeze();
}

void CrackGluing::lift() {
  scene_.DragTarget = kNothingHeld;
  scene_.HintHand.sprite.show();
  tube_.setPicture(kClosedTube);
  scene_.put(tube_, kTubeHome);
}

void CrackGluing::squeeze() {
  // With nothing held, the scene passes no more moves or lifts to this class, so the finger can
  // neither drag the tube off the crack nor send it home.
  scene_.DragTarget = kNothingHeld;
  scene_.TouchEnable(false);
  scene_.put(tube_, kTubeAtWork);
  drop_.show();
  drop_.run(shuttle(scene_.at(kNozzle), scene_.at(kDropLanding), 0.2s));
  // This fade is the clock of the step: the drop goes to and fro until DropHide stops it after 2
  // s.
  glue_.run(fadeTo(2s, kOpaque), call([this] { DropHide(); }));
}

void CrackGluing::DropHide() {
  scene_.SceneStage = kRefill;
  drop_.stopActions();
  drop_.hide();
  glue_.run(fadeTo(1s, 0));
  crack_.run(fadeTo(1s, 0));
  tube_.setPicture(kClosedTube);
  tube_.run(moveTo(1s, scene_.at(kTubeLeavesTo)), scene_.presentStep());
}

void CrackGluing::clearAway() { tube_.run(moveTo(2s, scene_.at(kTubeGone))); }

}  // namespace sparkle::aquarium
