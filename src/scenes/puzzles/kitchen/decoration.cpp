/*
 * Lays the table and fills the basket with one set of five thumbs that serves three pages. The
 * first page slides in with the panel, and the other two reuse the same tools with new pictures.
 * Each tap counts the step up by one, so five taps lead from 34 to 39, from 44 to 49 and from 54
 * to 59, where ToolTrue() has its next case. The table pieces, the basket and the fruits are added
 * hidden by the constructor, and the taps show them.
 */
#include "scenes/puzzles/kitchen/decoration.h"

#include "scenes/mechanics/repair/tap_in_order.h"
#include "scenes/puzzles/kitchen/steps.h"

namespace sparkle::repair::kitchen {
namespace {

struct TableThumb {
  std::string_view picture;
  Uniform slot;
  Stretched sparkle;
};
constexpr TableThumb kTableThumbs[] = {
    {"DecoThumb_1.png", {1000, 530}, {234, 168}}, {"DecoThumb_2.png", {1000, 450}, {197, 212}},
    {"DecoThumb_3.png", {1000, 360}, {310, 234}}, {"DecoThumb_4.png", {1000, 245}, {236, 262}},
    {"DecoThumb_5.png", {1000, 135}, {63, 182}},
};

struct DecoItem {
  std::string_view picture;
  Stretched at;
};
// One for each thumb, and a second plate that comes with the first.
constexpr DecoItem kDecoItems[] = {
    {"DecoUse_1.png", {181, 178}}, {"DecoUse_2.png", {197, 214}}, {"DecoUse_3.png", {310, 232}},
    {"DecoUse_4.png", {234, 268}}, {"DecoUse_5.png", {63, 182}},  {"DecoUse_6.png", {286, 188}},
};

constexpr Prop kBasketBack{.picture = "Basket_Back.png",
                           .at = Stretched{87, 320},
                           .scale = 0.6f,
                           .z = 30,
                           .visible = false};
// Layer 11 within the basket puts its front over the fruits, which are children of the same sprite
// on layer 1.
constexpr ChildProp kBasketFront{.picture = "Basket_Front.png", .at = {133, 173}, .z = 11};
constexpr Stretched kBasketSparkle{87, 300};

struct Fruit {
  std::string_view thumb;
  std::string_view picture;
  Vec2 inBasket;
};
constexpr Fruit kFruits[] = {
    {"FruiteThumb_1.png", "T_Fruite_1.png", {133, 135}},
    {"FruiteThumb_2.png", "T_Fruite_2.png", {85, 145}},
    {"FruiteThumb_3.png", "T_Fruite_3.png", {190, 130}},
    {"FruiteThumb_4.png", "T_Fruite_4.png", {133, 155}},
    {"FruiteThumb_5.png", "T_Fruite_5.png", {85, 165}},
    {"FruiteThumb_6.png", "T_Fruite_6.png", {190, 150}},
    {"FruiteThumb_7.png", "T_Fruite_7.png", {133, 145}},
    {"FruiteThumb_8.png", "T_Fruite_8.png", {85, 155}},
    {"FruiteThumb_9.png", "T_Fruite_9.png", {190, 140}},
    {"FruiteThumb_10.png", "T_Fruite_10.png", {133, 150}},
};
constexpr Uniform kFruitSlots[] = {{1000, 530}, {1000, 430}, {1000, 330}, {1000, 230}, {1000, 130}};
constexpr std::size_t kPageSize = std::size(kFruitSlots);

}  // namespace

Decoration::Decoration(RepairFrame& frame, PanelItem& panel)
    : RepairTask(frame), panel_(panel), BasketBack(scene_.add(kBasketBack)) {
  for (const TableThumb& thumb : kTableThumbs) {
    // A deque builds each tool in place and does not move it when more are added behind it.
    DecoThumbs.emplace_back(
        frame,
        ToolSpec{.panel = {.picture = thumb.picture, .at = thumb.slot, .scale = 0.6f, .z = 32}});
  }
  for (const DecoItem& item : kDecoItems) {
    DecoItems.push_back(&scene_.add(
        {.picture = item.picture, .at = item.at, .scale = 0.6f, .z = 32, .visible = false}));
  }
  scene_.addTo(BasketBack, kBasketFront);
  for (const Fruit& fruit : kFruits) {
    BasketFruits.push_back(&scene_.addTo(
        BasketBack, {.picture = fruit.picture, .at = fruit.inBasket, .z = 1, .visible = false}));
  }
}

void Decoration::ToolTrue(int step) {
  switch (step) {
    case kBringDecorations:
      return frame_.advance(kLayTable, slideInWithPanel(frame_, panel_, DecoThumbs));
    case kLayTable: return layTable();
    case kTableLaid: return turnPage(kFirstFruits, 0);
    case kFirstFruits: return fillBasket(0);
    case kFirstFruitsIn: return turnPage(kLastFruits, kPageSize);
    case kLastFruits: return fillBasket(kPageSize);
    // The panel stays in place through the three pages and is sent out here, after the last fruit.
    case kBasketFull: return frame_.advance(kDecorated, panel_.moveOut(0.5s));
    case kDecorated: return scene_.after(0s, [this] { scene_.CallBaloon(); });
  }
}

void Decoration::layTable() {
  TapInOrder(DecoThumbs, [this](std::size_t thumb) {
    DecoThumbs[thumb].sprite().hide();
    DecoItems[thumb]->show();
    if (thumb == 0) DecoItems.back()->show();
    frame_.ParticalCleanStars({kTableThumbs[thumb].sparkle});
  });
}

// The offset is 0 or 5, which keeps first + thumb inside the ten fruits: with 5, thumb 2 becomes
// FruiteThumb_8.png in slot {1000, 330}. The next step waits for the time that the last popUp()
// gives.
void Decoration::turnPage(int step, std::size_t first) {
  Seconds grown{};
  for (std::size_t thumb = 0; thumb < kPageSize; ++thumb) {
    grown = popUp(DecoThumbs[thumb], kFruits[first + thumb].thumb, kFruitSlots[thumb]);
  }
  frame_.advance(step, grown);
}

// The offset must be the one turnPage() had for this page, or the fruit that appears is not the
// one that was tapped.
void Decoration::fillBasket(std::size_t first) {
  TapInOrder(DecoThumbs, [this, first](std::size_t thumb) {
    DecoThumbs[thumb].sprite().hide();
    // Repeated on each tap, though the basket is hidden only before the first one.
    BasketBack.show();
    BasketFruits[first + thumb]->show();
    frame_.ParticalCleanStars({kBasketSparkle});
  });
}

}  // namespace sparkle::repair::kitchen
