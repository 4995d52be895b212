/*
 * Lets the child dress the lamp from two pages of five thumbs, styles and then bulbs. offer()
 * slides a page in and wires its taps, choose() tries a thumb on the big lamp, and confirm() moves
 * on to the step named by the page. The same four layer sprites serve in the room and in the
 * close-up: hang() moves, scales and restacks them. ChangeImage() reads the current step to tell
 * which page is in play.
 */
#include "scenes/puzzles/bedroom/zoomer.h"

#include "scenes/kit/motions.h"
#include "scenes/puzzles/bedroom/steps.h"

namespace sparkle::repair::bedroom {
namespace {

constexpr float kPanelX = 975;
constexpr Prop kPanel = toolPanel({kPanelX, 320}, {0.6f, 0.8f});
constexpr Prop kYesButton{
    .picture = "YesBtn.png", .at = Stretched{150, 590}, .scale = 0.9f, .z = 31, .visible = false};
constexpr Hint kHint = pointUp(Stretched{325, 525});

// From back to front.
constexpr std::string_view kLayers[] = {"BigBack_1.png", "BigBulb_1.png", "BigZummer.png",
                                        "BigFront_1.png"};

// backZ is the depth of the rearmost layer and the others stack up from it: 3 to 6 in the room, 33
// to 36 in the close-up.
constexpr Hook kInRoom{.at = {322, 612}, .scale = 0.1f, .backZ = 3};
constexpr Hook kInView{.at = {488, 480}, .scale = 0.6f, .backZ = 33};

// The tap callbacks keep references to this page and the next, which works because both live as
// long as the program.
constexpr Page kStyles{.thumbStem = "ZoomerThumb_",
                       .rows = {550, 445, 340, 225, 100},
                       .scale = 0.4f,
                       .firstSlide = 0.5s,
                       .sparkle = {494, 454},
                       .nextStep = kChooseBulb};
constexpr Page kBulbs{.thumbStem = "BulbThumb_",
                      .rows = {530, 425, 320, 215, 110},
                      .scale = 0.6f,
                      .firstSlide = 0s,
                      .sparkle = {488, 330},
                      .nextStep = kChoicesLeave};

std::vector<PanelItem> addThumbs(Screen& screen, const Page& page) {
  std::vector<PanelItem> thumbs;
  // Numbers start at 1, as in the picture names. The string is made anew in each pass and the prop
  // merely refers to it, so the item has to be built before the pass ends.
  for (int number = 1; const float y : page.rows) {
    const std::string picture = numbered(page.thumbStem, number++);
    const Prop thumb{.picture = picture, .at = Uniform{kPanelX, y}, .scale = page.scale, .z = 35};
    thumbs.emplace_back(screen, thumb, kFarToTheRight);
  }
  return thumbs;
}

Action bounce(const Screen& screen, float scale) {
  // A style thumb at 0.4 swells to 0.5 and settles at 0.4 again.
  constexpr float kSwell = 0.1f;
  return pressBounce(screen.scaled(scale + kSwell), screen.scaled(scale));
}

}  // namespace

Zoomer::Zoomer(RepairFrame& frame)
    : RepairTask(frame),
      panel_(scene_, kPanel, kFarToTheRight),
      view_(scene_, "ZoomerBG.png"),
      ZoomerStyleThumbs(addThumbs(scene_, kStyles)),
      ZoomerBulbThumbs(addThumbs(scene_, kBulbs)),
      yesButton_(scene_.add(kYesButton)) {
  // Fills the layer pointers, which hold nothing usable until then; hang() below goes through
  // them. kLayers has to keep the order of the Layer enum.
  for (int layer = 0; layer < kLayerCount; ++layer) {
    BigZoomer[layer] = &scene_.add({.picture = kLayers[layer]});
  }
  // The frame layer is left out because ChangeImage() never gives it another picture. The style
  // count serves for the bulbs too, as both pages have five rows.
  for (const char* stem : {"BigBack_", "BigBulb_", "BigFront_"})
    scene_.preload(stem, kStyles.rows.size());
  hang(kInRoom);
  yesButton_.run(pulse(0.2s, scene_.scaled(1), scene_.scaled(kYesButton.scale)));
}

void Zoomer::ToolTrue(int step) {
  switch (step) {
    case kTapZoomer: return awaitTap();
    case kChooseStyle: return ZoomerView();
    case kChooseBulb: return bringBulbs();
    case kChoicesLeave: return sendChoicesAway();
    case kZoomerDone: return close();
  }
}

// The mirror's celebration switches touches on, so a quick child may tap before the hand shows.
void Zoomer::awaitTap() {
  frame_.hintAfter(2.5s, kHint);
  frame_.onTap(*BigZoomer[kFrame], [this] { frame_.advance(kChooseStyle); });
}

void Zoomer::ZoomerView() {
  view_.open();
  hang(kInView);
  frame_.clicksAt({0s});
  panel_.ToolPanelSlide();
  offer(ZoomerStyleThumbs, kStyles);
}

void Zoomer::bringBulbs() {
  // The bulbs use the same panel column, x 975, so the styles have to make way first.
  for (const PanelItem& thumb : ZoomerStyleThumbs) thumb.sprite().hide();
  offer(ZoomerBulbThumbs, kBulbs);
}

void Zoomer::offer(std::vector<PanelItem>& thumbs, const Page& page) {
  frame_.clicks(static_cast<int>(thumbs.size()), page.firstSlide);
  // Touches are switched on after a delay as long as the slide takes, when the thumbs are in
  // place.
  scene_.run(delay(slideInOneByOne(thumbs, page.firstSlide)), scene_.touches(true));
  for (int number = 1; const PanelItem& item : thumbs) {
    Sprite& thumb = item.sprite();
    frame_.onTap(thumb, [this, &thumb, number, &page] { choose(thumb, number, page); });
    ++number;
  }
  // The one button serves both pages and is wired here to the page's next step: kChooseBulb for
  // the styles, kChoicesLeave for the bulbs.
  frame_.onTap(yesButton_, [this, &page] { confirm(page.nextStep); });
}

void Zoomer::choose(Sprite& thumb, int ZoomerChoice, const Page& page) {
  thumb.run(bounce(scene_, page.scale));
  ChangeImage(ZoomerChoice);
  // The button appears with a choice, so there is nothing to confirm before one is made. Another
  // thumb may still be tried after the half second without touches.
  yesButton_.show();
  frame_.ParticalCleanStars({page.sparkle});
  scene_.TouchEnable(false);
  scene_.run(delay(0.5s), scene_.touches(true));
}

void Zoomer::ChangeImage(int ZoomerChoice) {
  // A style changes the back and the front layer and leaves the bulb alone; in the bulb step it is
  // the other way round. Style 3 sets picture 3 of both stems.
  if (frame_.step() == kChooseStyle) {
    BigZoomer[kBack]->setPicture(numbered("BigBack_", ZoomerChoice));
    BigZoomer[kFront]->setPicture(numbered("BigFront_", ZoomerChoice));
  } else {
    BigZoomer[kBulb]->setPicture(numbered("BigBulb_", ZoomerChoice));
  }
}

void Zoomer::confirm(int nextStep) {
  yesButton_.hide();
  yesButton_.run(bounce(scene_, kYesButton.scale.factor.x));
  frame_.advance(nextStep);
}

// The bulbs leave along the rows of the styles.
void Zoomer::sendChoicesAway() {
  // Both pages have five rows, so the index fits either. Row 0 goes from y 530 to 550, row 4 from
  // 110 to 100.
  for (std::size_t row = 0; row < ZoomerBulbThumbs.size(); ++row) {
    ZoomerBulbThumbs[row].moveOutTo(Uniform{kPanelX + kFarToTheRight.x, kStyles.rows[row]}, 1s);
  }
  frame_.advance(kZoomerDone, panel_.moveOut(1s));
}

void Zoomer::close() {
  view_.close();
  // Back to the small scale and the depths 3 to 6, or the lamp would stay big in front of the
  // room.
  hang(kInRoom);
  scene_.after(1s, [this] { scene_.CallBaloon(); });
}

void Zoomer::hang(const Hook& hook) {
  for (int z = hook.backZ; Sprite* const layer : BigZoomer) {
    layer->setPosition(scene_.at(hook.at));
    layer->setScale(scene_.scaled(hook.scale));
    layer->setZ(z++);
  }
}

}  // namespace sparkle::repair::bedroom
