/*
 * Runs the netting of the floating pieces as a chain of paired steps, one to scoop a piece and one
 * to dump it. Once present() has slid the net in, pick(), move() and lift() follow the finger, and
 * nextTarget() decides whether the net is looking for the current piece or for the bin. The index
 * current_ is shared by them all and moves on in dump(), so the pieces are caught in table order.
 * SceneStage holds the step between drags and DragTarget copies it while the net is held. The last
 * dump leaves no target, and lift() then ends the stage.
 */
#include "scenes/washing/pool/net_scoop.h"

#include "scenes/kit/motions.h"

namespace sparkle::pool {
namespace {

using namespace cleaning;

constexpr int kNetComesIn = 101;

// SceneStage, and DragTarget while the net is held, for each piece.
struct Steps {
  // The step while the net is empty and this piece is the next to catch.
  int scoop;
  // The step while this piece lies in the net on its way to the bin.
  int dump;
};
constexpr Steps kSteps[] = {{102, 103}, {104, 105}, {106, 107}, {108, 109}, {110, 1111},
                            {112, 113}, {114, 115}, {116, 117}, {118, 119}, {120, 121}};

constexpr ItemRow kPieces[] = {
    {.at = {308, 328}, .hint = Vec2{66, 27}}, {.at = {468, 354}, .hint = Vec2{52, 28}},
    {.at = {352, 234}, .hint = Vec2{50, 34}}, {.at = {458, 178}, .hint = Vec2{55, 36}},
    {.at = {518, 266}, .hint = Vec2{71, 42}}, {.at = {644, 330}, .hint = Vec2{52, 34}},
    {.at = {656, 206}, .hint = Vec2{50, 24}}, {.at = {810, 338}, .hint = Vec2{53, 46}},
    {.at = {788, 230}, .hint = Vec2{62, 32}}, {.at = {910, 182}, .hint = Vec2{45, 31}}};
constexpr Family kFloating{
    .stem = "S_Garbage_", .z = 12, .hintSizes = {.first = 1.7f, .second = 1.5f}, .rows = kPieces};
// The opacity of a piece that has been dumped.
constexpr int kThrown = 250;
// So many pieces fall in behind the bin's front; the others shrink away before it.
constexpr std::size_t kPiecesFallingInside = 5;

constexpr Prop kNet{.picture = "Fishing_Net_Use.png",
                    .at = Stretched{1985, 240},
                    .scale = 0.75f,
                    .z = 15,
                    .anchor = {0.95f, 0.95f}};
constexpr ChildProp kLoad{
    .picture = "S_Garbage_1.png", .at = {73, 130}, .scale = 0.9f, .z = 1, .visible = false};
// The rim's z of 2 puts it over the load at 1, so that a caught piece looks as if it lay inside
// the net.
constexpr ChildProp kRim{.picture = "Fishing_Net_Upper.png", .at = {165, 98}, .z = 2};
// The net slides 900 to the left to get here from kNet.at, and lift() sends it back there at the
// end.
constexpr Stretched kNetRest{1085, 240};
constexpr float kNetScale = 0.6f;

}  // namespace

NetScoop::NetScoop(CleaningScene& scene, const Dustbin& bin)
    : Stage(scene, kNetComesIn),
      bin_(bin),
      pieces_(scene, kFloating),
      net_(scene.add(kNet)),
      NetLoad(scene.addTo(net_, kLoad)) {
  scene.addTo(net_, kRim);
}

// The opacity doubles as the mark of a dumped piece. As dump() moves current_ on after every piece
// but the last, null comes back only when the last one is in the bin. Giving a floating piece the
// opacity kThrown by other means would end the stage early.
const Node* NetScoop::nextTarget() const {
  const Sprite& piece = pieces_[current_].sprite;
  if (piece.opacity() == kThrown) return nullptr;
  return isLoaded() ? &bin_.BinMouth : &piece;
}

// Touches are let in after the slide, so the net can't be grabbed on its way.
void NetScoop::present() {
  scene_.SceneStage = kSteps[0].scoop;
  net_.run(easeBackOut(moveTo(0.75s, scene_.at(kNetRest))), scene_.touches(true), call([this] {
             pieces_.HintPulse();
             pulseAtRest();
           }));
}

// The pulse may be stopped at any size between 0.6 and 0.7, hence the scale is set afresh. A net
// that was put down loaded is still loaded here, and then the hand is called instead of the
// piece's hint.
void NetScoop::pick() {
  if (!scene_.isTouched(net_)) return;
  scene_.CallSound(kPickSound);
  net_.stopActions();
  net_.setScale(scene_.scaled(kNetScale));
  scene_.DragTarget = scene_.SceneStage;
  if (isLoaded()) {
    scene_.HandMoveCall();
  } else {
    pieces_[current_].ItemHint.show();
  }
}

// The net sits at the finger itself, but contact is tested with FingerProbe, which is held off by
// kBagOffset. One drag can scoop and dump several pieces, since the target is looked up again on
// each move.
void NetScoop::move(Vec2 finger) {
  scene_.FingerProbe.setPosition(finger + scene_.reach(kBagOffset));
  net_.setPosition(finger);
  const Node* target = nextTarget();
  if (!target || !scene_.FingerProbe.meets(*target)) return;
  if (isLoaded()) {
    dump();
  } else {
    scoop();
  }
}

// The floating piece is hidden and its picture lent to NetLoad, which stands in for it until the
// dump. DragTarget changes along with SceneStage because the finger is still down.
void NetScoop::scoop() {
  const Item& piece = pieces_[current_];
  piece.ItemHint.hide();
  piece.sprite.hide();
  NetLoad.setPicture(piece.sprite.picture());
  NetLoad.show();
  scene_.SceneStage = scene_.DragTarget = kSteps[current_].dump;
  scene_.HandMoveCall();
}

// The sprite that was hidden in scoop() is used again for the fall: it drops from landing 180 to
// 160 while it shrinks to nothing in 0.5 s. For the first five pieces, current_ 0 to 4, z changes
// halfway through, at 0.25 s, to bring them behind the bin's front.
void NetScoop::dump() {
  scene_.hand.hide();
  scene_.park(scene_.FingerProbe);
  NetLoad.hide();

  Sprite& piece = pieces_[current_].sprite;
  piece.show();
  piece.setOpacity(kThrown);
  piece.setPosition(bin_.landing(180));
  piece.run(together(moveTo(0.5s, bin_.landing(160)), scaleTo(0.5s, 0)), scene_.touches(true));
  if (current_ < kPiecesFallingInside) {
    scene_.after(0.25s, [&piece] { piece.setZ(Dustbin::kInsideZ); });
  }
  scene_.run(delay(0.15s), scene_.sound("pop_up_close.mp3"), delay(0.5s), scene_.praise());

  // The last piece's step lasts until the finger lifts.
  if (current_ + 1 == pieces_.size()) return;
  // Of ten pieces the last has index 9, where current_ stays, so pieces_[current_] remains valid
  // in lift().
  ++current_;
  scene_.SceneStage = scene_.DragTarget = kSteps[current_].scoop;
  pieces_[current_].ItemHint.show();
}

void NetScoop::lift() {
  scene_.hand.hide();
  pieces_[current_].ItemHint.hide();
  net_.setPosition(scene_.at(kNetRest));
  scene_.park(scene_.FingerProbe);
  // Pieces are left, so the net just waits at its rest, with its load if it has one.
  if (nextTarget()) return pulseAtRest();

  scene_.advance();
  scene_.TouchEnable(false);
  net_.run(delay(0.25s), moveTo(0.5s, scene_.at(kNet.at)), scene_.presentStage());
}

// Dumped pieces have shrunk to nothing but are still shown, so they are hidden along with the
// rest.
void NetScoop::leave() {
  for (const Item& piece : pieces_) piece.sprite.hide();
}

void NetScoop::pulseAtRest() {
  net_.run(pulse(0.2s, scene_.scaled(0.7f), scene_.scaled(kNetScale)));
}

}  // namespace sparkle::pool
