// DecorPages: a panel brings the decorations five at a time. A thumb in the hand turns into its
// decoration, whose place shows faintly, and is put down as soon as the finger gets there.
#pragma once

#include <span>

#include "scenes/mechanics/cleaning/cleaning_scene.h"

namespace sparkle::dog {

struct DecorRow {
  // The heights at which its thumb waits off screen, arrives, and comes back after a miss.
  float parkedY;
  float slotY;
  float homeY;
  Stretched target;
  // Where the stars appear, if not at the target.
  std::span<const Stretched> bursts{};
};

struct DecorPage {
  int stage;
  // The number of its first decoration.
  int first;
  std::span<const DecorRow> rows;
  // Where the panel and its thumbs stand, and where they come from and go to.
  float x;
  float parkedX;
  // The panel changes sides out of sight.
  std::optional<Uniform> panelStartsAt{};
  // It ends with a celebration.
  bool isLast = false;
};

class DecorStage final : public cleaning::Stage {
 public:
  struct Decoration {
    int number;
    const DecorRow& row;
    Sprite& DecorThumb;
    Sprite& DecorTarget;
  };

  DecorStage(cleaning::CleaningScene& scene, const DecorPage& page, Sprite& panel);

  void present() override;
  void pick() override;
  void move(Vec2 finger) override;
  void lift() override;

  const std::vector<Decoration>& decorations() const { return decorations_; }

 private:
  void DecorDrop();
  void ParticalCleanStars(const Decoration& placed);
  void NextLevel();

  const DecorPage& page_;
  Sprite& DecorPanel;
  std::vector<Decoration> decorations_;
  const Decoration* held_ = nullptr;
};

// Adds the panel and a stage for each page.
void addDecorPages(cleaning::CleaningScene& scene);

}  // namespace sparkle::dog
