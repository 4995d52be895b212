// Three dishes are washed and then dried, and a big one is decorated. The scene has no end.
// dish_cleaning.cpp builds it and presents its steps; dish_touches.cpp answers the finger.
#pragma once

#include <array>

#include "scenes/kit/scene_base.h"
#include "scenes/mechanics/foam_field.h"
#include "scenes/mechanics/hint_hand.h"
#include "scenes/mechanics/looped_sound.h"
#include "scenes/washing/dishes/dish_decor_tabs.h"
#include "scenes/washing/dishes/sink_things.h"
#include "scenes/washing/dishes/steps.h"

namespace sparkle::dishes {

// Where the tap's lever can be tapped, and how the hand points at it from the side.
struct LeverHint {
  Uniform lever;
  Uniform hand;
  float turn;
  Vec2 bob;
};

class DishCleaning final : public SceneBase {
 public:
  explicit DishCleaning(Game& game);

  Task task() const { return stepAt(SceneStage).task; }
  // The dish whose turn it is.
  const Dish& dish() const { return dishes_[stepAt(SceneStage).dish]; }
  // The tool that the task is done with, if any.
  const DishTool* tool() const;

 private:
  void start() override;
  void pick() override;
  void touchMoved(Vec2 finger) override;
  void touchEnded(Vec2 finger) override;

  // ---- Presenting ----

  // Each step is presented by one of these two: the tools' steps by the first.
  void ToolTrue();
  void HandMoveCall();
  Action presentTools();
  Action presentHand();
  void advance() { SceneStage = stageAfter(SceneStage); }

  void bringIn(const DishTool& coming);
  void offerTool();
  void offerDish();
  void pointAt(Uniform place);
  void pointAtTap(const LeverHint& hint);
  void HandCircle();
  void HandDragPath(Place to);
  void layTheTable();
  void ParticalCleanStars();

  // ---- The finger ----

  // What the task has the child press, if anything.
  const Sprite* handle() const;
  void takeFromStand();
  void takeFromBasin();
  void takeTool();
  void pour();
  void openTap();
  void closeTap();
  // On to the next step, with nothing to touch until that is presented.
  void endTask();

  // True, and let go of, once it has reached the DropMarker.
  bool carry(Sprite& carried, Vec2 finger);
  void carryToBasin(Vec2 finger);
  void carryToStand(Vec2 finger);
  void carryBottle(Vec2 finger);
  void rub(Sprite& layer, Vec2 finger);
  void lather(Vec2 finger);

  void putDishBack();
  void putToolBack();
  bool isToolDone() const;

  // The dish's slot on the stand that it comes from or goes to.
  Uniform slot() const;

  // In drawing order, where they share a z.
  Sprite& DishBackground;
  Sprite& DryingMat;
  Sprite& DishBackgroundTop;
  Sprite& RightStand;
  Sprite& LeftStand;
  const std::array<Dish, 3> dishes_;
  // Never shown: its opacity counts down a rub's hits.
  Sprite& DishRubArea;
  const KitchenSink sink_;
  const DishTool DishBrush;
  const DishTool DishSponge;
  Emitter& TowelParticles;
  const DishTool FoamSponge;
  const DishTool DishTowel;
  const Liquid liquid_;
  FoamField DishFoam;
  DishDecorTabs decor_;
  HintHand hand_;
  Sprite& DropMarker;
  Sprite& FingerProbe;
  LoopedSound ScrubSound;
};

}  // namespace sparkle::dishes
