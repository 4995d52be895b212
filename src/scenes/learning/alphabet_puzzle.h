// The alphabet jigsaw: from A to Z, each letter's parts are dragged from a panel into its outline.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scenes/kit/scene_base.h"
#include "scenes/learning/letters.h"

namespace sparkle::learning {

// SceneStage is the letter, from 1 for A. DragTarget counts the letter's parts from 1.
class AlphabetPuzzle final : public SceneBase {
 public:
  struct Part {
    // A thumbnail in the panel; the part itself while it is held and once it is placed.
    Sprite* PartThumb = nullptr;
    Sprite* PartTarget = nullptr;

    bool isMissing() const { return PartTarget->isVisible(); }
  };

  explicit AlphabetPuzzle(Game& game);

  const std::array<Part, kMostLetterParts>& parts() const { return parts_; }

 private:
  void start() override;
  void pick() override;
  void touchMoved(Vec2 finger) override;
  void touchEnded(Vec2 finger) override;

  void ToolTrue();
  void putInPanel(int index);
  void place(int index);
  void PuzzleCmplt();
  void CriteriaCall();
  void showFinishedLetter();
  const Letter& letter() const { return LetterPointTable[SceneStage - 1]; }
  std::string pictureOf(std::string_view family, int index, int stage = 0) const;
  // Loads a letter's large pictures ahead of its turn, as its swap would otherwise hold up a frame.
  void readyLetter(int stage);

  std::array<Part, kMostLetterParts> parts_;
  Sprite* letterShadow_ = nullptr;
  Sprite* object_ = nullptr;
  Sprite* spelling_ = nullptr;
  Sprite* FingerProbe = nullptr;
  std::vector<std::shared_ptr<const engine::Texture>> thisLetter_;
  std::vector<std::shared_ptr<const engine::Texture>> nextLetter_;
};

}  // namespace sparkle::learning
