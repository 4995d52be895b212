// What the values of SceneStage mean at the sink. Each dish goes through one washing and one drying
// script, so a value stands for a task and a dish.
#pragma once

#include <array>
#include <cstddef>

namespace sparkle::dishes {

enum class Task {
  // DishStepFamily: these are the first dish's values. The others' are 100 and 200 higher.
  kDishWaits = 1,
  kToBasin,
  kBrushComes,
  kScrub,
  kSpongeComes,
  kWipe,
  kBottleComes,
  kCarryBottle,
  kPour,
  kPourEnds,
  kFoamSpongeComes,
  kLather,
  kFoamSpongeLeaves,
  kOpenTap,
  kCloseTap,
  kToLeftStand,

  kSinkLeaves,
  kWetDishWaits,
  kToCounter,
  kTowelComes,
  kDry,
  kToRightStand,
  kAllDry,
  kTableIsLaid,
  kDecorate,
};

struct Step {
  Task task;
  std::size_t dish = 0;
};

inline constexpr int kStepsBetweenDishes = 100;
inline constexpr int kAllWashed = 301;
inline constexpr int kFirstDryingStep = 17;

// From kFirstDryingStep on. The towel comes only once.
inline constexpr auto kDryingSteps = std::to_array<Step>({
    {Task::kWetDishWaits, 0},
    {Task::kToCounter, 0},
    {Task::kTowelComes, 0},
    {Task::kDry, 0},
    {Task::kToRightStand, 0},
    {Task::kWetDishWaits, 1},
    {Task::kToCounter, 1},
    {Task::kDry, 1},
    {Task::kToRightStand, 1},
    {Task::kWetDishWaits, 2},
    {Task::kToCounter, 2},
    {Task::kDry, 2},
    {Task::kToRightStand, 2},
    {Task::kAllDry},
    {Task::kTableIsLaid},
    {Task::kDecorate},
});

constexpr Step stepAt(int stage) {
  if (stage == kAllWashed) return {Task::kSinkLeaves};
  const int within = stage % kStepsBetweenDishes;
  if (within >= kFirstDryingStep) return kDryingSteps.at(within - kFirstDryingStep);
  return {static_cast<Task>(within), static_cast<std::size_t>(stage / kStepsBetweenDishes)};
}

constexpr int stageAfter(int stage) {
  if (stage == kAllWashed) return kFirstDryingStep;
  if (stepAt(stage).task != Task::kToLeftStand) return stage + 1;
  return (stage / kStepsBetweenDishes + 1) * kStepsBetweenDishes + 1;
}

}  // namespace sparkle::dishes
