/*
 * Runs the alphabet letter by letter: ToolTrue lays out the letter of SceneStage, and pick,
 * touchMoved and touchEnded carry its parts. A part that meets its target is placed, and
 * PuzzleCmplt then checks whether the letter is whole. If so, CriteriaCall celebrates and comes
 * back to ToolTrue for the next letter, or after Z the balloons go up. A target's visibility is
 * the record of progress: visible means that its part is still missing.
 */
#include "scenes/learning/alphabet_puzzle.h"

#include <algorithm>
#include <utility>

#include "engine/asset_cache.h"
#include "scenes/mechanics/probe.h"

namespace sparkle::learning {
namespace {

constexpr SceneTraits kTraits{.id = SceneId::kAlphabetPuzzle,
                              .level = 3,
                              .celebration = Celebration::kOverTheLetter,
                              .ending = Ending::kCelebrateAtOnce};

constexpr int kLetterA = 1;
// The table has one entry per letter, so its size is also the last stage.
constexpr int kLetterZ = LetterPointTable.size();
constexpr int kNoLetter = 0;

constexpr float kFullScale = 0.6f;
constexpr float kSpellingPeak = 0.65f;
constexpr float kHitBoxScale = 0.2f;
constexpr int kLetGoZ = 36;
constexpr int kHeldZ = 40;

// The next letter is loaded once this one has grown in, among frames that draw little.
constexpr auto kNextLetterAfter = 0.5s;

constexpr std::string_view kThumbnails = "A_ThmbPart_";
constexpr std::string_view kParts = "A_Part_";

// The panel is laid out by the rule of the thumbnails that wait on it, so that on any screen they
// stay inside its frame; the room behind it stretches to the edges.
constexpr Prop kPanel{.picture = "AlphabetPanel.png", .at = Uniform{948, 312}, .z = 1};
constexpr Prop kLetterBox{.picture = "AlphabetBox.png", .at = Uniform{382, 370}, .z = 1};
constexpr Prop kLetterShadow{
    .picture = "A_Shadow_1.png", .at = Uniform{382, 360}, .scale = 0, .z = 2, .visible = false};
constexpr Prop kThumb{
    .picture = "A_ThmbPart_26_1.png", .at = kParkSpot, .scale = 0, .z = 3, .visible = false};
constexpr Prop kTarget{.picture = "Button_Share.png",
                       .at = kParkSpot,
                       .scale = kHitBoxScale,
                       .z = 50,
                       .opacity = 0,
                       .visible = false};
constexpr Prop kObject{.picture = "A_Object_1.png",
                       .at = Uniform{382, 355},
                       .scale = kFullScale,
                       .z = 5,
                       .visible = false};
constexpr Prop kSpelling{
    .picture = "A_Spelling_1.png", .at = Uniform{382, 82}, .scale = 0, .z = 5, .visible = false};

void shrinkAway(Sprite& sprite) {
  sprite.hide();
  sprite.setScale(0);
}

}  // namespace

AlphabetPuzzle::AlphabetPuzzle(Game& game) : SceneBase(game, kTraits) {
  add(backdrop("AlphabetBG.png"));
  add(kPanel);
  add(kLetterBox);
  letterShadow_ = &add(kLetterShadow);
  // There are slots for the letter with the most parts. Their targets start hidden, so no slot
  // counts as missing until ToolTrue shows its target.
  for (Part& part : parts_) part = {.PartThumb = &add(kThumb), .PartTarget = &add(kTarget)};
  object_ = &add(kObject);
  spelling_ = &add(kSpelling);
  FingerProbe = &add(fingerProbe(kHitBoxScale));
  readyLetter(kLetterA);
}

void AlphabetPuzzle::start() {
  SceneStage = kLetterA;
  after(1s, [this] { ToolTrue(); });
}

// ---- From letter to letter ----

void AlphabetPuzzle::ToolTrue() {
  object_->setPicture(numbered("A_Object_", SceneStage));
  object_->hide();
  spelling_->setPicture(numbered("A_Spelling_", SceneStage));
  shrinkAway(*spelling_);

  const Action grow = sequence(appear(), scaleTo(0.2s, scaled(kFullScale)));
  letterShadow_->setPicture(numbered("A_Shadow_", SceneStage));
  // Input comes on only when the shadow has grown in, which takes the parts the same 0.2 s.
  letterShadow_->run(grow, touches(true));
  // Slots beyond this letter's parts keep their targets hidden, so pick passes over them and they
  // don't hold up the end of the letter.
  for (int i = 0; i < letter().parts; ++i) {
    putInPanel(i);
    parts_[i].PartThumb->run(grow);
    parts_[i].PartTarget->setPosition(at(letter().targets[i]));
    parts_[i].PartTarget->show();
  }
  // Z has no successor, and readyLetter would read past the end of the table.
  if (SceneStage < kLetterZ) {
    after(kNextLetterAfter, [this, next = SceneStage + 1] { readyLetter(next); });
  }
}

// Holds two letters at a time. When B comes into play, readyLetter(3) moves B's pictures to
// thisLetter_, lets go of A's and loads C's.
void AlphabetPuzzle::readyLetter(int stage) {
  // The letter in play still has parts to be picked up.
  thisLetter_ = std::exchange(nextLetter_, {});
  for (const std::string_view stem : {"A_Object_", "A_Spelling_", "A_Shadow_"}) {
    nextLetter_.push_back(assets().texture(numbered(stem, stage)));
  }
  // Uses the table directly, as letter() would give the letter in play and not the one being
  // loaded.
  for (int i = 0; i < LetterPointTable[stage - 1].parts; ++i) {
    for (const std::string_view family : {kParts, kThumbnails}) {
      nextLetter_.push_back(assets().texture(pictureOf(family, i, stage)));
    }
  }
}

void AlphabetPuzzle::PuzzleCmplt() {
  RandomSound();
  if (std::ranges::any_of(parts_, &Part::isMissing)) return;
  if (SceneStage < kLetterZ) {
    // The stage moves on while the finished letter is still on screen. Its pictures stay until
    // ToolTrue swaps them, so showFinishedLetter must not derive anything from SceneStage.
    ++SceneStage;
    CriteriaCall();
    return;
  }
  // Z has no cheer of its own: the level's follows the balloons.
  SceneStage = kNoLetter;
  // With the stage at 0, letter() has no entry to return. No target is visible now, so pick cannot
  // start a drag that would need one.
  showFinishedLetter();
  after(0.5s, [this] { CallBaloon(); });
}

void AlphabetPuzzle::CriteriaCall() {
  showFinishedLetter();
  // The celebration starts at 0.5 s and the next letter at 2.5 s.
  run(delay(0.5s), call([this] { LevelComplete(); }), delay(2s), call([this] { ToolTrue(); }));
}

void AlphabetPuzzle::showFinishedLetter() {
  TouchEnable(false);
  object_->show();
  spelling_->show();
  // Grows from the scale of 0 that ToolTrue left, overshoots to 0.65 and settles at 0.6.
  spelling_->run(delay(0.5s), scaleTo(0.2s, scaled(kSpellingPeak)),
                 scaleTo(0.1s, scaled(kFullScale)));
  shrinkAway(*letterShadow_);
  for (const Part& part : parts_) shrinkAway(*part.PartThumb);
  park(*FingerProbe);
}

// ---- The finger ----

void AlphabetPuzzle::pick() {
  for (int i = 0; i < kMostLetterParts; ++i) {
    Sprite& thumb = *parts_[i].PartThumb;
    // Placed parts are skipped. Where thumbnails overlap, the one with the lowest index is taken.
    if (!parts_[i].isMissing() || !isTouched(thumb)) continue;
    CallSound(kPickClick);
    DragTarget = i + 1;
    thumb.setZ(kHeldZ);
    thumb.setPicture(pictureOf(kParts, i));
    return;
  }
}

void AlphabetPuzzle::touchMoved(Vec2 finger) {
  if (DragTarget == kNothingHeld) return;
  const int held = DragTarget - 1;
  FingerProbe->setPosition(finger);
  parts_[held].PartThumb->setPosition(finger);
  // The small probe at the finger decides, not the part's picture, so the finger itself has to
  // reach the target.
  if (FingerProbe->meets(*parts_[held].PartTarget)) place(held);
}

void AlphabetPuzzle::place(int index) {
  const auto [thumb, target] = parts_[index];
  DragTarget = kNothingHeld;
  thumb->setZ(kLetGoZ);
  // The target's position has to be read before park moves it away.
  thumb->setPosition(target->position());
  park(*target);
  // Hiding the target marks the part as placed, so it must come before PuzzleCmplt looks for
  // missing parts.
  target->hide();
  PuzzleCmplt();
}

void AlphabetPuzzle::touchEnded(Vec2 /*finger*/) {
  // After a successful placement DragTarget is already clear, so lifting the finger does not send
  // the part back to the panel.
  if (DragTarget == kNothingHeld) return;
  const int held = DragTarget - 1;
  DragTarget = kNothingHeld;
  parts_[held].PartThumb->setZ(kLetGoZ);
  putInPanel(held);
  park(*FingerProbe);
}

void AlphabetPuzzle::putInPanel(int index) {
  Sprite& thumb = *parts_[index].PartThumb;
  thumb.setPicture(pictureOf(kThumbnails, index));
  thumb.setPosition(at(letter().thumbs[index]));
}

// A stage of 0 stands for the letter in play. Family "A_Part_", index 0 and stage 2 give
// "A_Part_2_1.png".
std::string AlphabetPuzzle::pictureOf(std::string_view family, int index, int stage) const {
  return numbered(std::string(family) + std::to_string(stage > 0 ? stage : SceneStage) + "_",
                  index + 1);
}

}  // namespace sparkle::learning
