// The dustbin, in two halves so that things can fall in between them, and the stage that brings it.
#pragma once

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::cleaning {

inline constexpr int StageBinsIn = 1;

// Design x values: every bin stands at the same height.
struct BinPlace {
  float rest;
  float parked;
  float mouth;
  float landing;
  float hand;
  Seconds slideTime;
};

inline constexpr BinPlace kLeftBin{
    .rest = 225, .parked = -225, .mouth = 224, .landing = 225, .hand = 228, .slideTime = 0.75s};
inline constexpr BinPlace kRightBin{
    .rest = 970, .parked = 1500, .mouth = 970, .landing = 970, .hand = 970, .slideTime = 0.5s};

// A copy refers to the same sprites.
class Dustbin {
 public:
  // The z of what has been thrown in.
  static constexpr int kInsideZ = 8;

  // Builds it off screen.
  Dustbin(CleaningScene& scene, const BinPlace& place);

  void slideIn(Action then) const;
  void slideOut() const;
  // Has the hand bob over the bin. It keeps its z, which in most scenes is behind the bin's.
  void pointHand() const;
  // Puts a piece over the bin and gives its jump into it.
  Action BinThrow(Sprite& piece) const;
  // The point of the scene at design height `y` on the line along which things fall in.
  Vec2 landing(float y) const { return scene_.at(Stretched{place_.landing, y}); }

  // The invisible box that a probe has to meet.
  const Sprite& BinMouth;

 private:
  CleaningScene& scene_;
  BinPlace place_;
  Sprite& back_;
  Sprite& front_;
};

// Slides the bin in, and presents the following stage when it has arrived.
class BinsInStage final : public Stage {
 public:
  BinsInStage(CleaningScene& scene, int number, const BinPlace& place)
      : Stage(scene, number), bin(scene, place) {}

  void present() override;

  const Dustbin bin;
};

}  // namespace sparkle::cleaning
