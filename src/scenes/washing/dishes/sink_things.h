// The things at the sink and how each of them moves. None of them knows whose turn it is.
#pragma once

#include "scenes/kit/screen.h"

namespace sparkle::dishes {

inline constexpr Uniform kBasin{564, 300};
inline constexpr float kLeftStandX = 121;
inline constexpr float kRightStandX = 1015;
// A tool's size, and that of a dish which is off its stand.
inline constexpr float kWorkingScale = 0.6f;

// What one dish looks like, and what was eaten from it: the three differ.
struct DishLook {
  std::string_view plate;
  std::string_view film;
  std::string_view smears;
  std::string_view scraps;
};

// A dish, with its layers from the bottom up.
class Dish {
 public:
  static constexpr int kRestingZ = 10;

  // Dirty, on the right stand at the design height `slotY`.
  Dish(Screen& screen, float slotY, const DishLook& look);

  void ToolPulse() const;
  // Lifts it off its stand.
  void take() const;
  void putAt(Uniform place) const;
  // Shrinks it into a slot.
  void standAt(Uniform slot) const;

  const Uniform leftSlot;
  const Uniform rightSlot;
  Sprite& StandDish;
  Sprite& DishWater;
  Sprite& DishDirt1;
  Sprite& DishDirt2;
  Sprite& DishDirt3;

 private:
  Screen& screen_;
};

struct DishToolDesign {
  std::string_view picture;
  Uniform parked;
  Uniform waits;
  Vec2 anchor{0.5f, 0.5f};
  // From the finger to the part that does the work.
  Vec2 tip{};
};

// A tool that comes up from below the screen.
class DishTool {
 public:
  DishTool(Screen& screen, const DishToolDesign& design);

  void DishToolIn(Action then) const;
  void ToolPulse() const;
  // Ends its pulse.
  void keepStill() const;
  // To where it waits, still and with its own picture.
  void putBack() const;
  // For its sprite to run.
  Action exit() const;

  const DishToolDesign design;
  Sprite& sprite;

 private:
  Screen& screen_;
};

// The bottle of washing-up liquid, and what comes out of it.
class Liquid {
 public:
  explicit Liquid(Screen& screen);

  // Hangs the bottle over the dish.
  void tilt() const;
  void pour(Action then) const;
  void stopPouring() const;
  void takeBottleAway() const;
  // Fades the puddle, which is then ready for the next dish.
  void rinse(Seconds time) const;

  const DishTool LiquidBottle;

 private:
  Screen& screen_;
  Sprite& LiquidDrop;
  Sprite& LiquidPool;
};

class KitchenSink {
 public:
  explicit KitchenSink(Screen& screen);

  void openTap() const;
  void closeTap() const;
  // Goes off the top of the screen, tap and all.
  void leave(Action then) const;

 private:
  void showWater(bool isRunning) const;

  Screen& screen_;
  Sprite& Sink;
  Sprite& Tap;
  Emitter& TapWater;
  Sprite& TapOff;
  Sprite& TapOn;
};

}  // namespace sparkle::dishes
