/*
 * Plays endless rounds of matching four objects to their shadows. ShowOption draws the items and
 * sets the pictures, then CallNextLevel deals the waiting places and switches input on. The finger
 * handlers move one object at a time; match marks its slot, and FruitComplet starts a new round
 * once no slot is left. Between rounds the same sprites are reused, so whatever a match changes
 * has to be reset at the next deal.
 */
#include "scenes/learning/match_puzzle.h"

#include <algorithm>

namespace sparkle::learning {
namespace {

constexpr int kSlots = MatchRound::kSlots;
constexpr int kItems = MatchRound::kItems;
using Columns = std::array<float, kSlots>;

constexpr SceneTraits kTraits{.id = SceneId::kMatchPuzzle,
                              .level = 4,
                              .MenuStep = kMenuUnfoldsDown,
                              .yesLeadsTo = SceneId::kPuzzleLevel};

constexpr Columns kShadowColumns{240, 490, 740, 990};
constexpr float kShadowRow = 475;
constexpr float kObjectRow = 160;
// Where each slot's object waits, by a random draw. None waits below its own shadow.
constexpr std::array<Columns, 4> ObjectLayout{{
    {490, 740, 990, 240},
    {990, 740, 490, 240},
    {990, 240, 490, 740},
    {740, 990, 240, 490},
}};

constexpr std::string_view kObjects = "P_Object";
constexpr std::string_view kShadows = "P_Shadow";
constexpr std::string_view kHitBox = "Dummy_1_1.png";
constexpr Prop kFingerProbe{
    .picture = kHitBox, .at = Stretched{2000, 2000}, .z = 200, .opacity = 0};
constexpr float kFullScale = 0.5f;

constexpr int kWaitingZ = 5;
constexpr int kDroppedZ = 6;
constexpr int kHeldZ = 10;

}  // namespace

MatchPuzzle::MatchPuzzle(Game& game) : SceneBase(game, kTraits) {
  add(backdrop("ObjectPuzzleBG.png"));
  for (int i = 0; i < kSlots; ++i) {
    const Stretched above{kShadowColumns[i], kShadowRow};
    const Stretched below{kShadowColumns[i], kObjectRow};
    Slot& slot = slots_[i];
    // A transparent hit box of its own keeps the matching area the same whatever picture the
    // shadow shows.
    slot.ShadowTarget = &add({.picture = kHitBox, .at = above, .z = 50, .opacity = 0});
    slot.shadow = &add({.picture = "P_Shadow1_1.png", .at = above, .scale = kFullScale, .z = 2});
    slot.object = &add({.picture = "P_Object1_1.png", .at = below, .scale = 0, .z = kWaitingZ});
  }
  FingerProbe = &add(kFingerProbe);
}

void MatchPuzzle::start() {
  SceneStage = 1;
  ShowOption();
  // Each round shows eight new pictures at once, which would hold up its first frame.
  for (const std::string_view family : {kObjects, kShadows}) preload(stemOf(family), kItems);
  // The rounds never end, so the level counts as played once it is opened.
  recordLevel();
}

// ---- Rounds ----

void MatchPuzzle::ShowOption() {
  const auto items = round_.draw(ports().random);
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots_[i];
    slot.isMatched = false;
    slot.item = items[i];
    slot.object->setPicture(pictureOf(kObjects, slot));
    slot.shadow->setPicture(pictureOf(kShadows, slot));
  }
  CallNextLevel();
}

void MatchPuzzle::CallNextLevel() {
  CallSound(kSparkleSound);
  // Each entry is a column for one slot's object: in the first layout, slot 0 has its shadow at
  // 240 and its object at 490.
  const Columns& homes = ObjectLayout[ports().random.below(ObjectLayout.size())];
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = slots_[i];
    slot.home = {homes[i], kObjectRow};
    slot.object->setPosition(at(slot.home));
    slot.object->setZ(kWaitingZ);
    // A matched object was faded to 0 and would stay invisible in the new round.
    slot.object->setOpacity(kOpaque);
    popIn(*slot.shadow);
    popIn(*slot.object);
  }
  // FruitComplet switched input off; it returns at 0.5 s, after the 0.25 s pop-ins.
  run(delay(0.5s), touches(true));
}

void MatchPuzzle::popIn(Sprite& sprite) {
  sprite.setScale(0);
  sprite.run(scaleTo(0.25s, scaled(kFullScale)));
}

void MatchPuzzle::FruitComplet() {
  // Runs after each match, and goes on only when the last slot is matched.
  if (!std::ranges::all_of(slots_, &Slot::isMatched)) return;
  TouchEnable(false);
  after(1s, [this] { ShowOption(); });
}

// CATEGORY chooses the set of pictures: for category 2, item 5 of kObjects is "P_Object2_5.png".
std::string MatchPuzzle::stemOf(std::string_view family) const {
  return std::string(family) + std::to_string(game().CATEGORY) + "_";
}

std::string MatchPuzzle::pictureOf(std::string_view family, const Slot& slot) const {
  return numbered(stemOf(family), slot.item);
}

// ---- The finger ----

void MatchPuzzle::pick() {
  for (int i = 0; i < kSlots; ++i) {
    Sprite& object = *slots_[i].object;
    if (slots_[i].isMatched || !isTouched(object)) continue;
    CallSound(kPickClick);
    // It may still be popping in, or gliding home.
    object.stopActions();
    // A pop-in stopped halfway would leave the object too small, so its full size is set here.
    object.setScale(scaled(kFullScale));
    object.setZ(kHeldZ);
    DragTarget = i + 1;
    return;
  }
}

void MatchPuzzle::touchMoved(Vec2 finger) {
  if (DragTarget == kNothingHeld) return;
  Slot& slot = slots_[DragTarget - 1];
  FingerProbe->setPosition(finger);
  slot.object->setPosition(finger);
  if (FingerProbe->meets(*slot.ShadowTarget)) match(slot);
}

void MatchPuzzle::match(Slot& slot) {
  const Vec2 place = slot.shadow->position();
  // Set at once, so that pick ignores this slot and FruitComplet counts it when its step comes.
  slot.isMatched = true;
  // The object vanishes onto the shadow, and the shadow takes over its picture, so the match stays
  // visible in the shadow's place. ShowOption gives the sprite a shadow picture again.
  slot.object->run(jumpTo(0s, place, 1), fadeTo(0s, 0));
  slot.shadow->setPicture(pictureOf(kObjects, slot));
  // Clears DragTarget, so further moves of the same finger cannot match the slot twice.
  letGo();
  run(particles(place, kSuccessStars), praise(), call([this] { FruitComplet(); }));
}

void MatchPuzzle::touchEnded(Vec2 /*finger*/) {
  if (DragTarget == kNothingHeld) return;
  // Looked up before letGo resets DragTarget to 0, which would make the index -1.
  Slot& slot = slots_[DragTarget - 1];
  letGo();
  // Between waiting (5) and held (10), so the object glides home above those that wait.
  slot.object->setZ(kDroppedZ);
  slot.object->run(moveTo(0.5s, at(slot.home)));
}

void MatchPuzzle::letGo() {
  DragTarget = kNothingHeld;
  // Moves the probe far off, so it does not stay on the last shadow between drags.
  FingerProbe->setPosition(at(kFingerProbe.at));
}

}  // namespace sparkle::learning
