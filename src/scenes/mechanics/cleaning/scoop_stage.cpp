/*
 * Runs a loop of scoop and dump over the pieces, driven by the finger's moves. move() tests the
 * FingerProbe against nextTarget(), which is the current piece or the bin's mouth depending on
 * step_, and enter() then changes step_, SceneStage and DragTarget together. A drag can be let go
 * and taken up again, since current_ and step_ keep the place. Only a lift at kDone sends the
 * scoop off and presents the following stage.
 */
#include "scenes/mechanics/cleaning/scoop_stage.h"

#include "scenes/kit/motions.h"

namespace sparkle::cleaning {
namespace {

constexpr Stretched kParked{1985, 240};
constexpr Stretched kHome{1085, 240};
constexpr float kScoopScale = 0.6f;
constexpr float kBeckoningScale = 0.7f;
constexpr int kScoopZ = 15;
constexpr float kDumpFromY = 180;
constexpr float kDumpToY = 160;
constexpr int kDumpedOpacity = 250;

constexpr int kFirstScoop = 102;
// The one value that steps out of line.
constexpr std::size_t kFifthPiece = 4;
constexpr int kFifthDump = 1111;

// Piece 0 gives 102 for its scoop and 103 for its dump, piece 1 gives 104 and 105. Piece 4 scoops
// at 110 but dumps at 1111, where the formula alone would give 111.
constexpr int stageValue(std::size_t piece, bool isDump) {
  if (isDump && piece == kFifthPiece) return kFifthDump;
  return kFirstScoop + 2 * static_cast<int>(piece) + (isDump ? 1 : 0);
}

}  // namespace

ScoopStage::ScoopStage(CleaningScene& scene, int number, const Family& pieces, const Scoop& scoop,
                       const Dustbin& bin)
    : Stage(scene, number),
      scoop_(scoop),
      bin_(bin),
      pieces_(scene, pieces),
      Scooper(scene.add({.picture = scoop.picture,
                         .at = kParked,
                         .scale = scoop.arrivalScale,
                         .z = kScoopZ,
                         .anchor = scoop.anchor})) {}

void ScoopStage::present() {
  scene_.SceneStage = kFirstScoop;
  Scooper.run(easeBackOut(moveTo(0.75s, scene_.at(kHome))), call([this] {
                scene_.TouchEnable(true);
                pieces_.HintPulse();
                beckon();
              }));
}

void ScoopStage::pick() {
  if (!scene_.isTouched(Scooper)) return;
  scene_.CallSound(kPickClick);
  // The beckoning pulse also drives the scale, so it has to end before the held size is set.
  Scooper.stopActions();
  Scooper.setScale(scene_.scaled(kScoopScale));
  scene_.DragTarget = scene_.SceneStage;
  showWhatIsNext();
}

void ScoopStage::move(Vec2 finger) {
  scene_.FingerProbe.setPosition(finger + scene_.reach(scoop_.blade));
  Scooper.setPosition(finger);
  // The target is looked up once per move, so a move that scoops a piece up cannot also dump it.
  const Node* target = nextTarget();
  if (!target || !scene_.FingerProbe.meets(*target)) return;
  if (step_ == Step::kScoop) {
    scoopUp();
  } else {
    dump();
  }
}

void ScoopStage::lift() {
  scene_.hand.hide();
  pieces_.hideHints();
  Scooper.setPosition(scene_.at(kHome));
  scene_.park(scene_.FingerProbe);
  // A lift before the last dump only brings the scoop home. A loaded scoop stays loaded, because
  // neither its picture nor step_ is touched here.
  if (step_ != Step::kDone) {
    beckon();
    return;
  }
  scene_.advance();
  scene_.TouchEnable(false);
  Scooper.run(delay(0.25s), moveTo(0.5s, scene_.at(kParked)), scene_.presentStage());
}

const Node* ScoopStage::nextTarget() const {
  if (step_ == Step::kDone) return nullptr;
  return step_ == Step::kScoop ? &pieces_[current_].sprite : &bin_.BinMouth;
}

void ScoopStage::enter(Step step) {
  step_ = step;
  scene_.SceneStage = scene_.DragTarget = stageValue(current_, step != Step::kScoop);
  showWhatIsNext();
}

// At kDone neither branch applies, so nothing more is pointed out after the last dump.
void ScoopStage::showWhatIsNext() {
  if (step_ == Step::kScoop) pieces_[current_].ItemHint.show();
  if (step_ == Step::kDump) scene_.HandMoveCall();
}

void ScoopStage::scoopUp() {
  const Item& piece = pieces_[current_];
  piece.ItemHint.hide();
  piece.sprite.hide();
  showLoad(piece.sprite);
  enter(Step::kDump);
}

void ScoopStage::dump() {
  scene_.hand.hide();
  scene_.park(scene_.FingerProbe);
  showEmpty();

  // Bound before current_ moves on, so the fall and the delayed setZ below stay with this piece.
  Sprite& piece = pieces_[current_].sprite;
  piece.show();
  piece.setOpacity(kDumpedOpacity);
  piece.setPosition(bin_.landing(kDumpFromY));
  piece.run(together(moveTo(0.5s, bin_.landing(kDumpToY)), scaleTo(0.5s, 0)), scene_.touches(true));
  // With piecesFallingInside at 2, pieces 0 and 1 change their z after 0.25 s, halfway through the
  // 0.5 s fall, and later pieces keep theirs. The default limit takes in every piece.
  if (current_ < scoop_.piecesFallingInside) {
    scene_.after(0.25s, [&piece] { piece.setZ(Dustbin::kInsideZ); });
  }
  scene_.run(delay(0.15s), scene_.sound(kThud), delay(0.5s), scene_.praise());

  const bool wasLast = current_ + 1 == pieces_.size();
  // The index stops at the last piece instead of running past the end, since enter() still works
  // out a stage value from it at kDone.
  if (!wasLast) ++current_;
  enter(wasLast ? Step::kDone : Step::kScoop);
}

void ScoopStage::beckon() const {
  Scooper.run(pulse(0.2s, scene_.scaled(kBeckoningScale), scene_.scaled(kScoopScale)));
}

}  // namespace sparkle::cleaning
