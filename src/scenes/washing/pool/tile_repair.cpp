/*
 * Mends two cracked tiles in a close-up and then has the umbrella opened on the deck. ToolTrue()
 * starts the method for a step, and that method sets up a tap, a rub or a drag whose callback
 * names the next step, so control returns through the frame each time. The order is tap, chisel on
 * both cracks, cement, two new tiles, umbrella. Patches, cement and laid tiles exist from the
 * start, unseen, and are brought out as the work goes on. The two tiles are told apart by an index
 * that kPlaces, newTiles_ and places_ have in common.
 */
#include "scenes/washing/pool/tile_repair.h"

#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/rubbing.h"
#include "scenes/washing/pool/steps.h"

namespace sparkle::pool {
namespace {

using namespace repair;

// What is held and where it is to work; the chisel has two codes because it treats two places.
// They begin at 51, clear of the steps, which end at 34.
enum Held { kChiselOnFirst = 51, kChiselOnSecond, kTrowelHeld, kFirstTileHeld, kSecondTileHeld };

// Higher than the close-up's tiles, patches and cement at 31 to 35, but lower than a held new tile
// at 50.
constexpr int kCloseUpHandZ = 40;

// ---- On the deck ----

constexpr Prop kCrack{
    .picture = "Swimming_Creck.png", .at = Stretched{580, 398}, .scale = 0.6f, .z = 4};
// The umbrella stands beside the chair, out from under the settings button, and opens in place.
constexpr Prop kFoldedUmbrella{
    .picture = "Umbrell_2.png", .at = Stretched{200, 544}, .scale = 0.6f, .z = 1};
constexpr ChildProp kUmbrellaStand{.picture = "Umbrell_3.png", .at = {60, 20}, .z = 1};
constexpr std::string_view kOpenUmbrellaPicture = "Umbrell_1.png";
constexpr Stretched kOpenUmbrellaAt{200, 544};
constexpr Vec2 kStandUnderOpenUmbrella{140, 20};
constexpr Hint kAtCrack = pointDown(Stretched{582, 484});
constexpr Hint kAtUmbrella = pointUp(Stretched{200, 470});

// ---- In the close-up ----
// Everything here is laid out evenly, the hand too, so that it points where it should on any
// screen.

constexpr Prop kOldTiles = closeUp("Tiles.png", {454, 290}, 31);
constexpr Prop kBigCrack = closeUp("BigCreck.png", {454, 290}, 32);
constexpr Prop kFirstPatch = closeUp("CementGlue_1.png", {240, 294}, 33);
constexpr Prop kSecondPatch = closeUp("CementGlue_2.png", {658, 294}, 33);
constexpr Prop kCement = closeUp("Cement_4.png", {456, 294}, 34);

// The chisel and the first new tile both use this slot, the trowel and the second tile the lower
// one, so the old tools must be away before the tiles come in.
constexpr Uniform kUpperSlot{1035, 435};
constexpr Uniform kLowerSlot{1035, 230};

constexpr ToolSpec kChisel{
    .panel = closeUp("ToolBreak.png", kUpperSlot, 32),
    .parking = kFarToTheRight,
    .grip = {.tip = Tip{.offset = {-80, -50}}},
    .pulse = kSwelling,
    .inUse = Prop{.picture = "BreakUse.png",
                  .at = kUpperSlot,
                  .scale = 0.6f,
                  .z = 40,
                  .anchor = {0.7f, 0.7f}},
};
constexpr ToolSpec kTrowel{
    .panel = closeUp("ToolCement.png", kLowerSlot, 32),
    .parking = kFarToTheRight,
    .grip = {.tip = Tip{.offset = {-110, -30}}},
    .pulse = kSwelling,
    .inUse = Prop{.picture = "CementUse.png",
                  .at = kLowerSlot,
                  .scale = 0.5f,
                  .z = 40,
                  .anchor = {0.85f, 0.8f}},
};

constexpr float kHeldTileScale = 1;
constexpr int kHeldTileZ = 50;

// The grip and the return use the same z, so a dropped tile stays in front while it travels back.
constexpr ToolSpec newTile(std::string_view picture, Uniform slot) {
  return {.panel = closeUp(picture, slot, 32),
          .parking = kFarToTheRight,
          .grip = {.scale = kHeldTileScale, .z = kHeldTileZ, .tip = Tip{.scale = 0.2f}},
          .pulse = kShrinking,
          .returnZ = kHeldTileZ};
}

// What belongs to one tile. The hint serves twice, for chiselling at the spot and later for laying
// the new tile there.
struct TilePlace {
  Prop laid;
  int code;
  Hint hint;
  Uniform stars;
};

// Hidden at first; offerTile() shows it in place of the dragged tile.
constexpr Prop laidTile(std::string_view picture, Uniform at) {
  return {.picture = picture, .at = at, .scale = 0.6f, .z = 35, .visible = false};
}

constexpr TilePlace kPlaces[] = {
    {laidTile("SetTile1.png", {238, 287}),
     kFirstTileHeld,
     pointDown(Uniform{250, 490}),
     {254, 298}},
    {laidTile("SetTile2.png", {666, 287}),
     kSecondTileHeld,
     pointDown(Uniform{630, 510}),
     {660, 298}},
};

// The hand goes from x 600 to 200 and back, one second each way, over both patches.
constexpr Hint kSpreading{.at = Uniform{600, 490}, .by = {-400, -10}, .out = 1s, .back = 1s};

constexpr Uniform kFirstPatchSparkle{254, 298};
constexpr Uniform kSecondPatchSparkle{658, 298};
constexpr Stretched kLeftCementSparkle{254, 298};
constexpr Stretched kRightCementSparkle{658, 298};

}  // namespace

// addLayer() and places_ use scene_ and TileView, so those must be constructed before the layers
// and the places.
TileRepair::TileRepair(RepairFrame& frame)
    : RepairTask(frame),
      umbrella_(scene_.add(kFoldedUmbrella)),
      umbrellaStand_(scene_.addTo(umbrella_, kUmbrellaStand)),
      crack_(scene_.add(kCrack)),
      TileView(scene_, "TilesBg.png"),
      firstPatch_(addLayer(kFirstPatch)),
      secondPatch_(addLayer(kSecondPatch)),
      cement_(addLayer(kCement)),
      places_{&TileView.add(kPlaces[0].laid), &TileView.add(kPlaces[1].laid)},
      panel_(scene_, panelAt(kUpperSlot.x), kFarToTheRight),
      chisel_(frame, kChisel),
      trowel_(frame, kTrowel),
      newTiles_{Tool(frame, newTile("Tiles_1.png", kUpperSlot)),
                Tool(frame, newTile("Tiles_2.png", kLowerSlot))} {
  // Added after the patches yet lying beneath them, as z decides and not the order of adding.
  TileView.add(kOldTiles);
  TileView.add(kBigCrack);
}

// Makes a pair from one prop: a sprite that starts transparent and fades up, and a counter sprite
// that the rub takes as its surface.
TileRepair::Layer TileRepair::addLayer(const Prop& prop) {
  Sprite& shown = TileView.add(prop);
  shown.setOpacity(0);
  return {shown, addRubCounterSprite(scene_, prop)};
}

// kOpenUmbrella begins with sendPanelAway(), as the close-up has to be shut before the umbrella
// can be tapped.
void TileRepair::ToolTrue(int step) {
  switch (step) {
    case kTapCrack: return awaitTap();
    case kBreakFirstTile: return breakFirstTile();
    case kBreakSecondTile: return breakSecondTile();
    case kSpreadCement: return spreadCement();
    case kNewTilesComeIn: return bringNewTiles();
    case kSetFirstTile: return offerFirstTile();
    case kSetSecondTile: return offerSecondTile();
    case kOpenUmbrella: return sendPanelAway();
  }
}

void TileRepair::awaitTap() {
  frame_.HandMoveCall(kAtCrack);
  frame_.onTap(crack_, [this] { openTileView(); });
}

// Panel, chisel and trowel slide in together with the same timing. The first step of the work
// waits for the trowel's arrival and half a second more.
void TileRepair::openTileView() {
  TileView.open();
  frame_.hand.sprite().setZ(kCloseUpHandZ);
  panel_.moveIn(kSlide, kBeforeSlide);
  chisel_.moveIn(kSlide, kBeforeSlide);
  frame_.advance(kBreakFirstTile, trowel_.moveIn(kSlide, kBeforeSlide) + 0.5s);
}

// Goes on from finished, while the chisel is still held; the second crack goes on from done
// instead.
void TileRepair::breakFirstTile() {
  chisel_.ArmingStep();
  rub(chisel_, {.code = kChiselOnFirst,
                .surface = &firstPatch_.RubCounterSprite,
                .fadeUp = {&firstPatch_.shown},
                .hint = kPlaces[0].hint,
                .sparkles = {kFirstPatchSparkle},
                .stars = kPinkStars,
                .finished = [this] { frame_.proceed(kBreakSecondTile); }});
}

// The chisel is still in the hand, and works straight on.
void TileRepair::breakSecondTile() {
  // No new pick-up comes between the two cracks, so the new rub is given to the frame as what is
  // held now, and the hand and the progress bar are called here as well.
  frame_.hold(rub(chisel_, {.code = kChiselOnSecond,
                            .surface = &secondPatch_.RubCounterSprite,
                            .fadeUp = {&secondPatch_.shown},
                            .hint = kPlaces[1].hint,
                            .sparkles = {kSecondPatchSparkle},
                            .stars = kPinkStars,
                            .done = [this] { frame_.proceed(kSpreadCement, 0s); }}));
  frame_.HandMoveCall(kPlaces[1].hint);
  scene_.meter.ShowProgressBar();
}

// The trowel has been in the panel since the view opened, but starts to pulse only now that it is
// its turn. The cement covers both patches, hence the two sparkles.
void TileRepair::spreadCement() {
  trowel_.IdlePulse();
  rub(trowel_, {.code = kTrowelHeld,
                .surface = &cement_.RubCounterSprite,
                .fadeUp = {&cement_.shown},
                .hint = kSpreading,
                .sparkles = {kLeftCementSparkle, kRightCementSparkle},
                .stars = kPinkStars,
                .done = frame_.thenAdvance(kNewTilesComeIn, 0s)});
}

void TileRepair::bringNewTiles() {
  chisel_.moveOut(kSlide, kBeforeSlide);
  // The time the trowel needs to leave becomes the new tiles' delay, so that they don't slide into
  // slots still in use.
  const Seconds toolsGone = trowel_.moveOut(kSlide, kBeforeSlide);
  newTiles_[0].moveIn(kSlide, toolsGone);
  frame_.advance(kSetFirstTile, newTiles_[1].moveIn(kSlide, toolsGone));
}

void TileRepair::offerFirstTile() {
  newTiles_[0].ArmingStep();
  offerTile(0, [this] { frame_.proceed(kSetSecondTile); });
}

void TileRepair::offerSecondTile() {
  // A quick child may take the tile before it starts to pulse.
  frame_.inStepAfter(1s, [this] { newTiles_[1].ArmingStep(); });
  offerTile(1, frame_.thenAdvance(kOpenUmbrella, 1s));
}

// Shared by both tiles, which differ only in the index and in what follows. The callbacks run long
// after this returns; held refers to a sprite of newTiles_, and set is moved into lay to keep it
// alive.
void TileRepair::offerTile(std::size_t tile, Callback set) {
  Sprite& held = newTiles_[tile].sprite();
  // A dropped tile shrinks back to the panel's size with its pulse.
  const auto keepSize = [this, &held] { held.setScale(scene_.scaled(kHeldTileScale)); };
  // Changes the dragged tile for the laid one, and calls set last, since that moves the step on.
  const auto lay = [this, &held, tile, set = std::move(set)] {
    held.hide();
    places_[tile]->show();
    frame_.ParticalCleanStars({kPlaces[tile].stars});
    set();
  };
  DragToTarget(newTiles_[tile], {.code = kPlaces[tile].code,
                                 .target = places_[tile],
                                 .hint = kPlaces[tile].hint,
                                 .missed = keepSize,
                                 .arrived = lay});
}

void TileRepair::sendPanelAway() {
  // Here rather than at the set-up: the pool is among the slowest scenes to open in a large window.
  scene_.preload(kOpenUmbrellaPicture);
  // The panel waits 0.5 s, vanishes, and the close-up shuts 1 s later, 1.5 s in all.
  panel_.sprite().run(delay(kSlide), vanish(), delay(1s), call([this] { closeTileView(); }));
}

// The crack on the deck is made transparent before the view closes, so it never shows again once
// mended. The umbrella is offered a second later, still within kOpenUmbrella.
void TileRepair::closeTileView() {
  crack_.setOpacity(0);
  TileView.close();
  scene_.LevelComplete();
  frame_.inStepAfter(1s, [this] {
    frame_.HandMoveCall(kAtUmbrella);
    frame_.onTap(umbrella_, [this] { openUmbrella(); });
  });
}

// The stand is a child placed in the umbrella picture's own coordinates, so changing the picture
// means moving it too, from x 60 to 140. Proceeding to kTapChair hands over to the chair's task.
void TileRepair::openUmbrella() {
  frame_.hand.hide();
  umbrella_.setPicture(kOpenUmbrellaPicture);
  umbrella_.setPosition(scene_.at(kOpenUmbrellaAt));
  umbrellaStand_.setPosition(kStandUnderOpenUmbrella);
  frame_.proceed(kTapChair);
}

}  // namespace sparkle::pool
