/*
 * Lets the child dress the tank from three groups of thumbnails on one sliding panel. The
 * constructor builds everything ahead and hidden, and ShowDecBtn brings in the buttons and starts
 * the step. A button picks the category, for which ShowThumbs fills the panel and slides it in; a
 * thumbnail then shows or hides its decoration, or changes the lid. Touches are shut during each
 * of these movements, and the action that ends it opens them again, so a new path through the code
 * has to do both.
 */
#include "scenes/pets/aquarium/tank_decorating.h"

#include <optional>
#include <utility>

#include "scenes/kit/motions.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::aquarium {
namespace {

constexpr Prop kPanel = piece("RoundedRectangle2.png", {-614, 320}, 21);
constexpr Uniform kPanelReady{86, 320};
constexpr Uniform kMiddleOfTank{580, 340};
constexpr Uniform kMiddleOfLid{564, 475};

struct ButtonRow {
  std::string_view picture;
  TankDecorating::Category category;
  float y;
};
constexpr ButtonRow kButtons[] = {
    {"DecorationObjectsBtn.png", TankDecorating::kProps, 465},
    {"DhakkanBtn.png", TankDecorating::kLids, 320},
    {"OtherObjectsBtn.png", TankDecorating::kCreatures, 175},
};

struct PropRow {
  std::string_view thumb;
  float thumbY;
  Prop prop;
};
constexpr PropRow kPropRows[] = {
    {"PropsThumb_1.png", 515, piece("Props_1.png", {302, 304}, 4)},
    {"PropsThumb_2.png", 390, piece("Props_2.png", {570, 296}, 4)},
    {"PropsThumb_3.png", 265, piece("Props_3.png", {832, 312}, 4)},
    {"PropsThumb_4.png", 150, piece("Props_4.png", {430, 288}, 3)},
    {"PropsThumb_5.png", 60, piece("Props_5.png", {782, 282}, 4, 0.55f)},
};

struct LidRow {
  std::string_view thumb;
  float thumbY;
  std::string_view lid;
};
constexpr LidRow kLidRows[] = {
    {"DhakkanThumb_6.png", 515, "A_Top.png"},     {"DhakkanThumb_2.png", 400, "Dhakkan_2.png"},
    {"DhakkanThumb_3.png", 285, "Dhakkan_3.png"}, {"DhakkanThumb_4.png", 180, "Dhakkan_4.png"},
    {"DhakkanThumb_5.png", 60, "Dhakkan_5.png"},
};

// The defaults suit most rows. A creature with neither a swim nor a hop stays in its place and
// just changes its pictures.
struct CreatureRow {
  std::string_view thumb;
  float thumbY;
  std::string_view stem;
  Uniform at;
  float scale = 0.85f;
  int z = 3;
  int frames = 12;
  Seconds perFrame = 0.1s;
  std::optional<Swim> swim{};
  // How long it takes to hop on the spot.
  std::optional<Seconds> hop{};
};
constexpr float kHopHeight = 25;
constexpr CreatureRow kCreatureRows[] = {
    {.thumb = "ThumbSnack.png", .thumbY = 500, .stem = "Snack_", .at = {640, 274}, .scale = 0.8f},
    {.thumb = "ThumbFish.png",
     .thumbY = 375,
     .stem = "Fish_",
     .at = {265, 372},
     .scale = 0.8f,
     .z = 4,
     .swim = Swim{.out = {{885, 372}, 12s}, .back = {{265, 372}, 12s}}},
    {.thumb = "ThumbDragon.png", .thumbY = 225, .stem = "Dragon_", .at = {360, 300}, .hop = 2.5s},
    {.thumb = "ThumbStar.png",
     .thumbY = 90,
     .stem = "Star_",
     .at = {725, 275},
     .frames = 4,
     .perFrame = 0.2s,
     .hop = 5s},
};

// The buttons wait far out on the right, at x 1750, and ShowDecBtn slides them in to 1050.
constexpr float kButtonParkedX = 1750;
constexpr float kButtonX = 1050;
constexpr int kButtonZ = 22;
constexpr float kButtonScale = 0.85f;
constexpr float kButtonPressed = 0.8f;

constexpr float kThumbX = 93;
constexpr float kThumbScale = 0.8f;
constexpr float kCreatureThumbScale = 0.85f;
constexpr float kThumbPressed = 0.7f;

}  // namespace

TankDecorating::TankDecorating(TankScene& scene) : scene_(scene), ThumbPanel(scene.add(kPanel)) {
  for (const auto& [picture, category, y] : kButtons) {
    buttons_.push_back({scene.add(piece(picture, {kButtonParkedX, y}, kButtonZ, kButtonScale)),
                        category,
                        {kButtonX, y}});
  }
  for (const PropRow& row : kPropRows) {
    addThumb(kProps, row.thumb, row.thumbY).decoration = &scene.add(hidden(row.prop));
  }
  for (const LidRow& row : kLidRows) addThumb(kLids, row.thumb, row.thumbY).lid = row.lid;
  for (const CreatureRow& row : kCreatureRows) {
    // Kept in the order of kCreatureRows, because DecorationAnim finds a creature's row by its
    // index.
    creatures_.push_back(
        &scene.add(hidden(piece(numbered(row.stem, 1), row.at, row.z, row.scale))));
    addThumb(kCreatures, row.thumb, row.thumbY).decoration = creatures_.back();
  }
}

// Returns the new entry so that the caller can add what it controls, either a decoration or the
// name of a lid. apply tells the two kinds apart by whether there is a decoration.
TankDecorating::Thumb& TankDecorating::addThumb(Category category, std::string_view picture,
                                                float y) {
  const float scale = category == kCreatures ? kCreatureThumbScale : kThumbScale;
  Sprite& sprite = scene_.addTo(
      ThumbPanel,
      {.picture = picture, .at = {kThumbX, y}, .scale = scale, .z = 1, .visible = false});
  thumbs_.push_back({sprite, category});
  return thumbs_.back();
}

void TankDecorating::ShowDecBtn() {
  scene_.SceneStage = kDecorate;
  // The tank stays open until a lid is chosen, and apply then shows this sprite with the new
  // picture.
  scene_.lid.hide();
  scene_.run(SuccessBurst(scene_, scene_.at(kMiddleOfTank), kGreenStars));
  for (const Button& button : buttons_) button.sprite.run(moveTo(1s, scene_.at(button.ready)));
  DecorationAnim();
  // The buttons need 1 s to arrive, so touches open a second after they have come to rest.
  scene_.run(delay(2s), scene_.touches(true));
}

// The creatures move from now on, whether they are shown or not.
void TankDecorating::DecorationAnim() {
  for (std::size_t i = 0; i < creatures_.size(); ++i) {
    const CreatureRow& row = kCreatureRows[i];
    Sprite& creature = *creatures_[i];
    creature.run(FrameLoop(row.stem, row.frames, row.perFrame));
    if (row.swim) creature.run(SwimLoop(scene_, *row.swim));
    // A jump to the creature's own place is a hop: the dragon goes up 25 and down again in 2.5 s,
    // over and over.
    if (row.hop) creature.run(forever(jumpTo(*row.hop, scene_.at(row.at), kHopHeight)));
  }
}

void TankDecorating::pick() {
  for (const Button& button : buttons_) {
    if (scene_.taps(button.sprite)) return choose(button);
  }
  // The thumbnails are children of the panel and are placed in its coordinates, so the touch has
  // to be brought into them before it is compared.
  const Vec2 ChildTouchPoint = ThumbPanel.toParent().unmap(scene_.TouchPoint).value();
  for (const Thumb& thumb : thumbs_) {
    // Thumbnails of different groups lie on top of each other. The first prop and the first lid
    // are both at 93, 515, so without the test for visibility a tap could reach one from a group
    // that is not shown.
    if (thumb.sprite.isVisible() && thumb.sprite.contains(ChildTouchPoint)) return apply(thumb);
  }
}

void TankDecorating::choose(const Button& button) {
  DecorCategory = button.category;
  scene_.TouchEnable(false);
  button.sprite.run(pressBounce(scene_.scaled(kButtonPressed), scene_.scaled(kButtonScale)));
  // The lids are large pictures: they are loaded while their thumbnails slide in.
  if (button.category == kLids && !std::exchange(areLidsLoaded_, true)) {
    for (const LidRow& row : kLidRows) scene_.preload(row.lid);
  }
  ShowThumbs();
}

void TankDecorating::ShowThumbs() {
  for (const Thumb& thumb : thumbs_) thumb.sprite.setVisible(thumb.category == DecorCategory);
  // Each choice starts the panel from its place outside at x -614, even when it is already in, so
  // the new group comes in with a slide to 86.
  scene_.put(ThumbPanel, kPanel.at);
  ThumbPanel.run(easeBackOut(moveTo(0.5s, scene_.at(kPanelReady))), scene_.touches(true));
}

void TankDecorating::apply(const Thumb& thumb) {
  scene_.click();
  thumb.sprite.run(pressBounce(kThumbPressed, kThumbScale));
  if (thumb.decoration) {
    // A second tap takes the decoration away again. A lid can only be exchanged for another.
    thumb.decoration->setVisible(!thumb.decoration->isVisible());
  } else {
    scene_.lid.show();
    scene_.lid.setPicture(thumb.lid);
  }
  // A decoration is asked for its present position, so that the stars burst where the swimming
  // fish is now and not where it was first placed.
  const Vec2 point = thumb.decoration ? thumb.decoration->position() : scene_.at(kMiddleOfLid);
  scene_.TouchEnable(false);
  scene_.run(scene_.particles(point, kGreenStars), scene_.praise(), delay(0.5s),
             scene_.touches(true));
}

}  // namespace sparkle::aquarium
