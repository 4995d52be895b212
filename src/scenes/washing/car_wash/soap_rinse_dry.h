// The car's own three stages: the soap lathers it, the hose turns the foam into drops and washes
// the mud off, and the towel takes the drops away.
#pragma once

#include "scenes/mechanics/cleaning/tool_stage.h"
#include "scenes/mechanics/foam_field.h"

namespace sparkle::car_wash {

inline constexpr cleaning::ToolCodes StageSoap{7, 77};
inline constexpr cleaning::ToolCodes StageRinse{9, 91};
inline constexpr cleaning::ToolCodes StageDry{11, 111};

// What lies on the car, and the hand that shows how to stroke it.
struct Car {
  explicit Car(Screen& screen);

  Sprite& CarDirt;
  FoamField foam;
  HintHand SweepHand;
};

class CarStage : public cleaning::ToolStage {
 protected:
  CarStage(cleaning::CleaningScene& scene, cleaning::ToolCodes codes, const cleaning::ToolRow& tool,
           Car& car)
      : ToolStage(scene, codes, tool, End::kQuiet), car_(car) {}

  void prepare() override {}
  void taken() override { car_.SweepHand.show(); }
  void putDown() override { car_.SweepHand.hide(); }

  Car& car_;
};

class SoapStage final : public CarStage {
 public:
  SoapStage(cleaning::CleaningScene& scene, Car& car);

  const Node* nextTarget() const override;

 private:
  void work(const Node& probe) override;
};

// A stage that rubs the CarDirt away under a meter.
class CarRubStage : public CarStage {
 protected:
  using CarStage::CarStage;

  void prepare() override { scene_.meter.arm(); }
  void taken() override;
  void rubDirt();
  bool isDirtGone() const { return isDirtGone_; }

 private:
  void ParticalCleanStars();

  bool isDirtGone_ = false;
};

// Over when all the foam is drops, however much mud is left.
class RinseStage final : public CarRubStage {
 public:
  RinseStage(cleaning::CleaningScene& scene, Car& car);

  const Node* nextTarget() const override;

 private:
  void taken() override;
  void work(const Node& probe) override;
  void putDown() override;

  LoopedSound hiss_;
  Emitter* RinseSpray = nullptr;
};

// The CarDirt, out of sight by now, counts the towel's hits.
class DryStage final : public CarRubStage {
 public:
  DryStage(cleaning::CleaningScene& scene, Car& car);

  const Node* nextTarget() const override { return isDirtGone() ? nullptr : &car_.CarDirt; }

 private:
  void work(const Node& probe) override;
};

}  // namespace sparkle::car_wash
