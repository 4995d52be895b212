/*
 * Fills the pot through four steps: wait for a tap, open the close-up, offer the flowers, close
 * again. Five independent drags report to place() and takeBack(), which keep one bit per flower in
 * FlowerFlag, and the task goes on when all the bits are set. The index of a flower is the same in
 * kFlowers, FlowerOutlines, PanelFlowers and FlowerFlag.
 */
#include "scenes/puzzles/drawing_room/flower_pot.h"

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/drawing_room/panel.h"
#include "scenes/puzzles/drawing_room/steps.h"

namespace sparkle::repair::drawing_room {
namespace {

// The flowers' drags take the codes 91 to 95.
constexpr int kFirstFlowerHeld = 91;

constexpr Prop kRoomPot{
    .picture = "Flower_1.png", .at = Stretched{424, 272}, .scale = 0.6f, .z = 1};
constexpr Hint kOnRoomPot = pointDown(Stretched{434, 378});
constexpr Prop kBigFlowerPot{
    .picture = "Flower_pot.png", .at = Uniform{450, 314}, .scale = 0.6f, .z = 31};
constexpr Prop kPanel = panelOf({0.6f, 0.8f});

struct Flower {
  std::string_view picture;
  std::string_view outline;
  Uniform slot;
  Uniform stem;
};
constexpr Flower kFlowers[] = {
    {"SetFlower_1.png", "FlwrShadow_1.png", {975, 545}, {364, 558}},
    {"SetFlower_2.png", "FlwrShadow_2.png", {975, 435}, {312, 476}},
    {"SetFlower_3.png", "FlwrShadow_3.png", {975, 315}, {434, 414}},
    {"SetFlower_4.png", "FlwrShadow_4.png", {975, 205}, {518, 502}},
    {"SetFlower_5.png", "FlwrShadow_5.png", {975, 95}, {582, 582}},
};

// The outline sits at the stem, the very point where the flower comes to rest, and stays hidden
// until that flower is picked up.
constexpr Prop outlineOf(const Flower& flower) {
  return {.picture = flower.outline, .at = flower.stem, .scale = 0.6f, .z = 32, .visible = false};
}

// A flower grows from 0.5 in the panel to 0.6 in the hand, the scale of its outline.
constexpr ToolSpec inPanel(const Flower& flower) {
  return {.panel = {.picture = flower.picture, .at = flower.slot, .scale = 0.5f, .z = 33},
          .parking = kFarToTheRight,
          .grip = {.scale = 0.6f, .z = 40}};
}

constexpr std::string_view kPlantedRoomPot = "Flower_2.png";

}  // namespace

FlowerPot::FlowerPot(RepairFrame& frame)
    : RepairTask(frame),
      view_(scene_, "FlowerBG.png", {kBigFlowerPot}),
      FlowerPanel(scene_, kPanel, kFarToTheRight),
      RoomFlowerPot(scene_.add(kRoomPot)) {
  scene_.preload(kPlantedRoomPot);
  // kFlowers needs exactly kFlowerCount entries, since offerFlowers() indexes by that count. The
  // deque leaves its elements where they are as it grows, so a Tool keeps its address.
  for (const Flower& flower : kFlowers) {
    FlowerOutlines.push_back(&view_.add(outlineOf(flower)));
    PanelFlowers.emplace_back(frame, inPanel(flower));
  }
}

void FlowerPot::ToolTrue(int step) {
  switch (step) {
    case kBackInRoom: return awaitTap();
    case kOpenFlowerPot: return open();
    case kPlaceFlowers: return offerFlowers();
    case kFlowerPotFull: return close();
  }
}

// The pot takes its tap during the guitar's celebration already, before the hand comes.
void FlowerPot::awaitTap() {
  frame_.onTap(RoomFlowerPot, [this] { frame_.advance(kOpenFlowerPot); });
  frame_.hintAfter(2s, kOnRoomPot);
}

void FlowerPot::open() {
  view_.open();
  bringPanel(frame_, FlowerPanel);
  frame_.advance(kPlaceFlowers, slideInOneByOne(PanelFlowers, 0.75s));
}

void FlowerPot::offerFlowers() {
  scene_.TouchEnable(true);
  for (std::size_t i = 0; i < kFlowerCount; ++i) {
    // A placed flower can be lifted again; if it is then dropped off its stem, the missed callback
    // clears its bit.
    DragToTarget(PanelFlowers[i], {.code = kFirstFlowerHeld + static_cast<int>(i),
                                   .target = FlowerOutlines[i],
                                   .restsAt = kFlowers[i].stem,
                                   .pulsesAfterMiss = false,
                                   .canBeTakenAgain = true,
                                   .picked = [this, i] { FlowerOutlines[i]->show(); },
                                   .missed = [this, i] { takeBack(i); },
                                   .arrived = [this, i] { place(i); }});
  }
}

void FlowerPot::place(std::size_t flower) {
  // Setting a bit twice changes nothing, so putting the same flower back doesn't count as a second
  // one. With four bits set, all() is false and the play just goes on.
  FlowerFlag.set(flower);
  frame_.ParticalCleanStars({kFlowers[flower].stem});
  if (FlowerFlag.all()) frame_.proceed(kFlowerPotFull, FlowerPanel.moveOut(0.5s) + 0.5s);
}

void FlowerPot::takeBack(std::size_t flower) {
  // For a flower that was not placed before, the bit is clear already and just the outline goes.
  FlowerFlag.reset(flower);
  FlowerOutlines[flower]->hide();
}

void FlowerPot::close() {
  view_.close();
  // The flowers are tools of the frame and were not added to view_, so they are hidden separately.
  for (const Tool& flower : PanelFlowers) flower.sprite().hide();
  RoomFlowerPot.setPicture(kPlantedRoomPot);
  scene_.after(0.5s, [this] { scene_.CallBaloon(); });
}

}  // namespace sparkle::repair::drawing_room
