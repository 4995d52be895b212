/*
 * Runs the three decorating pages, each a stage with five thumbs, on one panel that they share.
 * present() slides panel and thumbs in and then turns touches on. pick() turns a thumb into its
 * decoration, move() carries it until the probe meets the target, and lift() puts it back after a
 * miss. Each placing sets off stars, after which NextLevel() checks the page; once all five are
 * placed, the panel leaves and the next stage is presented.
 */
#include "scenes/pets/dog/decor_pages.h"

#include <algorithm>

#include "scenes/mechanics/success_burst.h"

namespace sparkle::dog {
namespace {

constexpr float PanelBaseX = 900;
constexpr float kRightX = 975;
constexpr float kOffRightX = PanelBaseX + kRightX;
constexpr float kOffLeftX = -1000;
constexpr float kPanelY = 320;

constexpr Prop kPanel{
    .picture = "ToolPanel.png", .at = Uniform{kOffRightX, kPanelY}, .scale = {0.6f, 0.8f}, .z = 31};

constexpr Stretched kGarlandEnds[] = {{358, 592}, {724, 588}};

constexpr DecorRow kFirstRows[] = {
    {545, 545, 545, {578, 66}},   // Rug
    {446, 446, 446, {179, 234}},  // Toy box
    {316, 316, 316, {266, 542}},  // Portrait
    {192, 192, 192, {438, 156}},  // Bed
    {102, 102, 102, {60, 56}},    // Food bowl
};
// The lamp, for one, waits at 465, slides in to 446 and returns to 465 after a miss.
constexpr DecorRow kSecondRows[] = {
    {545, 545, 545, {205, 48}},                 // Water bowl
    {465, 446, 465, {544, 602}},                // Lamp
    {345, 316, 345, {105, 516}},                // Clock
    {225, 192, 225, {824, 94}},                 // Ball
    {120, 102, 120, {538, 620}, kGarlandEnds},  // Garland
};
constexpr DecorRow kThirdRows[] = {
    {534, 534, 534, {906, 256}},   // Chest of drawers
    {428, 428, 428, {1034, 546}},  // Trophy shelf
    {327, 327, 327, {754, 262}},   // Sunflower
    {215, 215, 215, {958, 82}},    // Teddy
    {100, 100, 100, {1052, 202}},  // Sack of biscuits
};

// The stages follow on from kWallDone, which is 8, and the decorations are numbered through: 1 to
// 5, 6 to 10, 11 to 15. The second page leaves the panel parked on the right, so the third has to
// move it to the left before sliding it in.
constexpr DecorPage kPages[] = {
    {.stage = 9, .first = 1, .rows = kFirstRows, .x = kRightX, .parkedX = kOffRightX},
    {.stage = 10, .first = 6, .rows = kSecondRows, .x = kRightX, .parkedX = kOffRightX},
    {.stage = 11,
     .first = 11,
     .rows = kThirdRows,
     .x = 200,
     .parkedX = kOffLeftX,
     .panelStartsAt = Uniform{kOffLeftX, kPanelY},
     .isLast = true},
};

constexpr Seconds kSlideTime = 1s;
constexpr float kScale = 0.6f;
constexpr float kProbeScale = 0.2f;
constexpr int kTargetZ = 30;
constexpr int kThumbZ = 32;
constexpr int kReturnedZ = 35;
constexpr int kHeldZ = 50;

// A target's opacity.
constexpr int kPreview = 100;
// This also marks a decoration as done: NextLevel() compares the opacity with this very value, so
// a placed target must keep it.
constexpr int kPlaced = 250;

std::string thumbPicture(int number) { return numbered("DecThumb_", number); }
std::string objectPicture(int number) { return numbered("DecObject_", number); }

// A 9 followed by the number's digits.
int dragCode(int number) { return (number < 10 ? 90 : 900) + number; }

}  // namespace

void addDecorPages(cleaning::CleaningScene& scene) {
  Sprite& panel = scene.add(kPanel);
  for (const DecorPage& page : kPages) scene.addStage<DecorStage>(page, panel);
}

DecorStage::DecorStage(cleaning::CleaningScene& scene, const DecorPage& page, Sprite& panel)
    : Stage(scene, page.stage), page_(page), DecorPanel(panel) {
  int number = page.first;
  for (const DecorRow& row : page.rows) {
    Sprite& thumb = scene.add({.picture = thumbPicture(number),
                               .at = Stretched{page.parkedX, row.parkedY},
                               .scale = kScale,
                               .z = kThumbZ,
                               .visible = false});
    Sprite& target = scene.add({.picture = objectPicture(number),
                                .at = row.target,
                                .scale = kScale,
                                .z = kTargetZ,
                                .opacity = kPreview,
                                .visible = false});
    // The number goes up only here, after both pictures have used it. held_ later points into this
    // vector, so it must not grow once the constructor is done.
    decorations_.push_back({number++, row, thumb, target});
  }
}

void DecorStage::present() {
  const auto slideTo = [this](float y) {
    return moveTo(kSlideTime, scene_.at(Stretched{page_.x, y}));
  };
  scene_.FingerProbe.setScale(scene_.scaled(kProbeScale));
  for (const Decoration& each : decorations_) {
    each.DecorThumb.run(appear(), slideTo(each.row.slotY));
  }
  if (page_.panelStartsAt) DecorPanel.setPosition(scene_.at(*page_.panelStartsAt));
  DecorPanel.run(slideTo(kPanelY), scene_.touches(true));
}

void DecorStage::pick() {
  const auto touched = std::ranges::find_if(decorations_, [this](const Decoration& each) {
    return each.DecorThumb.isVisible() && scene_.isTouched(each.DecorThumb);
  });
  if (touched == decorations_.end()) return;
  // move() and lift() use held_ without a check, so they need a pick() that found a thumb.
  held_ = &*touched;
  scene_.CallSound(kPickClick);
  // Number 7 gives 97, and number 12 gives 912.
  scene_.DragTarget = dragCode(held_->number);
  held_->DecorTarget.show();
  held_->DecorThumb.setPicture(objectPicture(held_->number));
  held_->DecorThumb.setZ(kHeldZ);
}

void DecorStage::move(Vec2 finger) {
  scene_.FingerProbe.setPosition(finger);
  held_->DecorThumb.setPosition(finger);
  if (scene_.FingerProbe.meets(held_->DecorTarget)) DecorDrop();
}

void DecorStage::DecorDrop() {
  scene_.DragTarget = kNothingHeld;
  held_->DecorThumb.hide();
  ParticalCleanStars(*held_);
}

void DecorStage::lift() {
  held_->DecorTarget.hide();
  held_->DecorThumb.setZ(kReturnedZ);
  held_->DecorThumb.setPicture(thumbPicture(held_->number));
  held_->DecorThumb.setPosition(scene_.at(Stretched{page_.x, held_->row.homeY}));
}

void DecorStage::ParticalCleanStars(const Decoration& placed) {
  placed.DecorTarget.setOpacity(kPlaced);
  std::vector<Vec2> stars;
  for (const Stretched point : placed.row.bursts) stars.push_back(scene_.at(point));
  // Among these rows only the garland names its own points, one at each end. The others burst
  // once, at the target.
  if (stars.empty()) stars.push_back(placed.DecorTarget.position());
  scene_.run(SuccessBursts(scene_, stars, kGreenStars), call([this] { NextLevel(); }));
}

void DecorStage::NextLevel() {
  const auto isPlaced = [](const Decoration& each) {
    return each.DecorTarget.opacity() == kPlaced;
  };
  // Touches are not turned off for the stars, so two decorations may be placed before either burst
  // ends. Both calls then find the page complete: the first advances the scene, and the second
  // stops at the changed SceneStage.
  if (scene_.SceneStage != number() || !std::ranges::all_of(decorations_, isPlaced)) return;
  scene_.advance();
  scene_.TouchEnable(false);
  Action leave = moveTo(kSlideTime, scene_.at(Stretched{page_.parkedX, kPanelY}));
  // The last page takes three seconds to leave: one for the slide, and two more after the
  // celebration begins.
  if (page_.isLast) leave = sequence(leave, call([this] { scene_.LevelComplete(); }), delay(2s));
  DecorPanel.run(leave, scene_.presentStage());
}

}  // namespace sparkle::dog
