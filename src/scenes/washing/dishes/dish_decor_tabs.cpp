/*
 * Lays out a big dish on a cloth and lets a finger choose the picture of each of three layers on
 * it, one layer to a tab. The constructor builds the pieces hidden, transparent or parked,
 * fadeIn() reveals the dish, and present() slides the tabs in and then turns touches on. From then
 * on pick() sends a press to a tab, a thumb or a page button. CurrentTab and ThumbPage decide
 * which pictures fillThumbs() gives the five thumbs, and ChangeImage() puts the chosen thumb's
 * picture on the layer of the current tab.
 */
#include "scenes/washing/dishes/dish_decor_tabs.h"

#include "scenes/kit/motions.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::dishes {
namespace {

constexpr Uniform kDishCentre{568, 320};

// Two pages of five thumbs. turnPage() is called with pages 0 and 1, so a larger number here would
// not bring further pictures within reach.
constexpr int kPicturesInATab = 10;

struct Tab {
  // Of its pictures, each of which is both a thumb and the layer on the dish.
  std::string_view stem;
  Uniform layerAt = kDishCentre;
  float layerScale = 0.54f;
  float thumbScale = 0.13f;
  float pressScale = 0.15f;
  float parkedY;
  float y;
};

// The order counts: a tab's index also picks its button picture, its layer and that layer's z (52,
// 53, 54), and it is the order in which the tabs unlock.
constexpr Tab kTabs[] = {
    {.stem = "DishOut_", .layerScale = 0.52f, .parkedY = 440, .y = 460},
    {.stem = "Design_", .parkedY = 320, .y = 320},
    {.stem = "Sticke_",
     .layerAt = {626, 352},
     .thumbScale = 0.6f,
     .pressScale = 0.7f,
     .parkedY = 200,
     .y = 180},
};
// Just above the big dish, which is at 51 and lies on the cloth at 50.
constexpr int kFirstLayerZ = 52;
constexpr float kTabScale = 0.5f;
constexpr float kTabPressed = 0.55f;
constexpr float kThumbYs[] = {530, 425, 320, 215, 110};

// The x of a panel and of what stands on it.
struct Slide {
  float parked;
  float shown;
  Seconds time;
};
constexpr Slide kTabSlide{-550, 150, 0.5s};
// The tabs come in from the left and the thumbs from the right, so the two panels end on either
// side of the dish.
constexpr Slide kThumbSlide{1715, 1015, 0.25s};
constexpr float kPanelY = 320;
constexpr int kPanelZ = 31;

// Uneven to make up for the thumb panel's own {0.5, 0.7}: 1.7 * 0.5 = 0.85 and 1.2 * 0.7 = 0.84,
// so the button looks almost undistorted. Change the panel's scale and these must follow.
constexpr Scale kPageButtonScale{1.7f, 1.2f};
constexpr Scale kPageButtonPressed{1.8f, 1.3f};
// The opacities of a page button that leads nowhere.
constexpr int kDimmedAtFirst = 125;
constexpr int kDimmed = 150;

// Transparent rather than hidden, because fadeIn() raises the opacity and never calls show().
constexpr Prop onTheTable(std::string_view picture, int z) {
  return {.picture = picture, .at = kDishCentre, .scale = 0.55f, .z = z, .opacity = 0};
}

constexpr ChildProp kShadow{
    .picture = "Dish_Shadow.png", .at = {304, 304}, .scale = 0.95f, .z = 1, .opacity = 0};

constexpr Prop panel(const Slide& slide, Sizing scale) {
  return {.picture = "ToolPanel.png",
          .at = Uniform{slide.parked, kPanelY},
          .scale = scale,
          .z = kPanelZ,
          .visible = false};
}

constexpr ChildProp pageButton(std::string_view picture, float y) {
  return {.picture = picture, .at = {144, y}, .scale = kPageButtonScale, .z = 3, .visible = false};
}

constexpr Prop kCloth = onTheTable("ColorTowel.png", 50);
constexpr Prop kBigDish = onTheTable("BigDish.png", 51);
// Short enough to stand clear of the settings button above it, and still round its three tabs.
constexpr Prop kTabPanel = panel(kTabSlide, 0.55f);
constexpr Prop kThumbPanel = panel(kThumbSlide, {0.5f, 0.7f});
// These heights are in the thumb panel's own space, which is why pick() converts the press before
// it tests the buttons.
constexpr ChildProp kPrevPage = pageButton("S_PrevBtn.png", 807);
constexpr ChildProp kNextPage = pageButton("S_NextBtn.png", 5);

}  // namespace

DishDecorTabs::DishDecorTabs(SceneBase& scene)
    : scene_(scene),
      DecorTowel(scene.add(kCloth)),
      BigDish(scene.add(kBigDish)),
      BigDishShadow(scene.addTo(BigDish, kShadow)),
      TabPanel(scene.add(kTabPanel)),
      ThumbPanel(scene.add(kThumbPanel)),
      PrevPageButton(scene.addTo(ThumbPanel, kPrevPage)),
      NextPageButton(scene.addTo(ThumbPanel, kNextPage)) {
  for (int index = 0; const Tab& tab : kTabs) {
    // The first picture is a placeholder: ChangeImage() sets another before it shows the layer.
    layers_.push_back(&scene.add({.picture = numbered(tab.stem, 1),
                                  .at = tab.layerAt,
                                  .scale = tab.layerScale,
                                  .z = kFirstLayerZ + index,
                                  .visible = false}));
    // Each button waits at its parkedY to the left. Only the first starts usable; the others are
    // unlocked by ChangeImage().
    DecorTab.push_back(&scene.add({.picture = numbered("BtnThumb_", index + 1),
                                   .at = Uniform{kTabSlide.parked, tab.parkedY},
                                   .scale = kTabScale,
                                   .z = kPanelZ + 1,
                                   .opacity = index == 0 ? kUsable : kLocked}));
    ++index;
  }
  for (int number = 1; const float y : kThumbYs) {
    DecorThumb.push_back(&scene.add({.picture = numbered(kTabs[0].stem, number++),
                                     .at = Uniform{kThumbSlide.parked, y},
                                     .scale = kTabs[0].thumbScale,
                                     .z = kPanelZ + 1,
                                     .visible = false}));
  }
  // Thumbs and layers change pictures during play, so the ten of each tab are asked for in
  // advance.
  for (const Tab& tab : kTabs) scene.preload(tab.stem, kPicturesInATab);
}

// The three fades take the same two seconds, so `then` hangs on just one of them and runs once.
// The shadow has a fade of its own because it was built with its own opacity of 0.
void DishDecorTabs::fadeIn(Action then) const {
  const Action fade = sequence(delay(1s), fadeTo(1s, kOpaque));
  DecorTowel.run(fade);
  BigDish.run(fade);
  BigDishShadow.run(fade, std::move(then));
}

// The tabs set off at 0.5, 0.75 and 1 s and each slides for 0.5 s. Touches are turned on behind
// the last one, at 1.5 s, when nothing is moving any more.
void DishDecorTabs::present() const {
  const auto slideTo = [this](float y) {
    return easeBackInOut(moveTo(kTabSlide.time, scene_.at(Uniform{kTabSlide.shown, y})));
  };
  const Action click = sequence(delay(0.25s), scene_.sound(kPanelClick));
  scene_.run(delay(0.25s), click, click, click, click);
  TabPanel.show();
  TabPanel.run(slideTo(kPanelY));
  DecorTab[0]->run(delay(0.5s), slideTo(kTabs[0].y));
  DecorTab[1]->run(delay(0.75s), slideTo(kTabs[1].y));
  DecorTab[2]->run(delay(1s), slideTo(kTabs[2].y), scene_.touches(true));
}

void DishDecorTabs::pick() {
  for (std::size_t tab = 0; tab < DecorTab.size(); ++tab) {
    // The test is for exactly kUsable, so any other opacity locks a tab. Fading a tab for looks
    // would lock it too.
    if (DecorTab[tab]->opacity() == kUsable && scene_.isTouched(*DecorTab[tab])) return tapTab(tab);
  }
  // The thumbs and the page buttons appear with their panel.
  if (!ThumbPanel.isVisible()) return;
  for (std::size_t thumb = 0; thumb < DecorThumb.size(); ++thumb) {
    if (scene_.isTouched(*DecorThumb[thumb])) return tapThumb(thumb);
  }
  const Vec2 ChildTouchPoint = ThumbPanel.toParent().unmap(scene_.TouchPoint).value();
  if (NextPageButton.contains(ChildTouchPoint)) return turnPage(1, NextPageButton, PrevPageButton);
  if (PrevPageButton.contains(ChildTouchPoint)) return turnPage(0, PrevPageButton, NextPageButton);
}

// ---- Tabs ----

void DishDecorTabs::tapTab(std::size_t tab) {
  scene_.CallSound(kPickClick);
  CurrentTab = tab;
  // Stays off until the thumb panel has arrived; ShowThumbs() ends with the action that turns
  // touches back on.
  scene_.TouchEnable(false);
  DecorTab[tab]->run(pressBounce(scene_.scaled(kTabPressed), scene_.scaled(kTabScale)));
  ShowThumbs();
}

// Runs on each tap of a tab, even the current one: the panel and thumbs jump back to x 1715, slide
// in again and start at the first page.
void DishDecorTabs::ShowThumbs() {
  const auto slideIn = [this](Sprite& sprite, float y) {
    sprite.setPosition(scene_.at(Uniform{kThumbSlide.parked, y}));
    sprite.show();
    return moveTo(kThumbSlide.time, scene_.at(Uniform{kThumbSlide.shown, y}));
  };
  // Must come before fillThumbs(), which works out the picture numbers from it.
  ThumbPage = 0;
  fillThumbs();
  for (std::size_t index = 0; index < DecorThumb.size(); ++index) {
    Sprite& thumb = *DecorThumb[index];
    // A press that is still playing would end at the size of the other tab's thumbs.
    thumb.stopActions();
    thumb.setScale(scene_.scaled(kTabs[CurrentTab].thumbScale));
    thumb.run(slideIn(thumb, kThumbYs[index]));
  }
  NextPageButton.show();
  NextPageButton.setOpacity(kOpaque);
  PrevPageButton.show();
  PrevPageButton.setOpacity(kDimmedAtFirst);
  // The panel and the thumbs slide for the same 0.25 s, so touches return once the thumbs are in
  // place too.
  ThumbPanel.run(slideIn(ThumbPanel, kPanelY), scene_.touches(true));
}

// ---- Thumbs ----

void DishDecorTabs::tapThumb(std::size_t ChosenThumb) {
  const Tab& tab = kTabs[CurrentTab];
  scene_.CallSound(kPickClick);
  DecorThumb[ChosenThumb]->run(
      pressBounce(scene_.scaled(tab.pressScale), scene_.scaled(tab.thumbScale)));
  ChangeImage(ChosenThumb);
  PrtclCall();
}

void DishDecorTabs::ChangeImage(std::size_t ChosenThumb) const {
  scene_.recordLevel();
  // Taking the picture from the thumb itself means that the page need not be worked out again.
  layers_[CurrentTab]->setPicture(DecorThumb[ChosenThumb]->picture());
  layers_[CurrentTab]->show();
  // The first choice in a tab unlocks the next: tab 0 raises tab 1 from 150 to 254. The last tab
  // has no next one, hence the bound.
  if (CurrentTab + 1 < DecorTab.size()) DecorTab[CurrentTab + 1]->setOpacity(kUsable);
}

void DishDecorTabs::PrtclCall() const {
  scene_.run(SuccessBurst(scene_, scene_.at(kTabs[CurrentTab].layerAt)));
}

void DishDecorTabs::turnPage(int page, Sprite& tapped, Sprite& other) {
  // A press on the button of the page already shown ends here, without a sound. This check makes
  // the dimmed button idle, not its opacity.
  if (page == ThumbPage) return;
  ThumbPage = page;
  scene_.CallSound(kKnock);
  tapped.run(scaleTo(0.2s, kPageButtonPressed), scaleTo(0.2s, kPageButtonScale));
  fillThumbs();
  tapped.setOpacity(kDimmed);
  other.setOpacity(kOpaque);
}

void DishDecorTabs::fillThumbs() const {
  // Pictures count from 1 and the number is raised before use: page 0 gives 1 to 5, and page 1
  // starts from 1 * 5 and gives 6 to 10.
  int number = ThumbPage * static_cast<int>(DecorThumb.size());
  for (Sprite* thumb : DecorThumb) thumb->setPicture(numbered(kTabs[CurrentTab].stem, ++number));
}

}  // namespace sparkle::dishes
