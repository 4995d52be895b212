/*
 * Builds the level select and sends the player on from it. The constructor lays a scroll view with
 * the landscape under fixed clouds and a home button, then turns the rows of BoardTable into
 * buttons in that view and scrolls through it once from right to left. A tap on a board goes to
 * the scene in its row, while the home button and the back key return to the main screen. The
 * scroll view must exist before boards are added or the scrolling starts, since both use
 * BoardScroll.
 */
#include "scenes/menus/level_screen.h"

#include <array>
#include <optional>

#include "engine/button.h"
#include "engine/director.h"
#include "scenes/menus/cloud_drift.h"

namespace sparkle::menus {
namespace {

// The window frame over a board, with a band for its caption.
struct Plate {
  ChildProp frame;
  // In the frame's own coordinates, because the label is a child of the frame; it therefore
  // shrinks with plate A's scale of 0.85.
  Vec2 caption;
};

constexpr Plate kPlateA{{.picture = "ViewFrame.png", .at = {98, 63}, .scale = 0.85f, .z = 2},
                        {140, 123}};
constexpr Plate kPlateB{{.picture = "ViewFrame2.png", .at = {100, 64}, .z = 2}, {120, 105}};
constexpr engine::TextStyle kCaptionStyle{.font = "ARLRDBD_0.TTF",
                                          .size = 18,
                                          .color = {255, 255, 102},
                                          .outlineWidth = 1,
                                          .outlineColor = {255, 255, 0}};

constexpr Stretched kHomeButton{60, 580};
constexpr int kHomeButtonZ = 100;

}  // namespace

// One row of the table. Position is in the scroll view's units, not the window's.
struct LevelScreen::LevelBoard {
  std::string_view picture;
  Vec2 at;
  // Empty for a board that opens nothing, as with the jigsaw and the colour book.
  std::optional<SceneId> opens;
  // Null for a board without a frame; its caption is then ignored.
  const Plate* plate = nullptr;
  std::string_view caption = {};
};

namespace {

using enum SceneId;

constexpr std::array<LevelScreen::LevelBoard, 18> BoardTable{{
    {"Level_Garden.png", {260, 370}, kGardenView},
    {"Level_Swiming.png", {190, 150}, kSwimmingView},
    {"Level_Aqu.png", {640, 300}, kAquariumView, &kPlateA, "AQUARIUM VIEW"},
    {"Level_Hall.png", {640, 130}, kHallRoomView, &kPlateA, "HALL VIEW"},
    {"Level_Dish.png", {860, 300}, kDishCleaning, &kPlateA, "DISH WASHING"},
    {"Level_Toy.png", {860, 130}, kToyView, &kPlateA, "TOY VIEW"},
    {"Level_Bed.png", {1412, 270}, kBedRoom, &kPlateB, "BED ROOM"},
    {"Level_Kitchen.png", {1412, 92}, kKitchenView, &kPlateB, "KITCHEN"},
    {"Level_Guest.png", {1654, 270}, kGuestRoom, &kPlateB, "GUEST ROOM"},
    {"Level_Living.png", {1654, 92}, kLivingRoom, &kPlateB, "LIVING ROOM"},
    {"Level_Bath.png", {1896, 270}, kBathView, &kPlateB, "BATH ROOM"},
    {"Level_Drawing.png", {1896, 92}, kDrawingRoom, &kPlateB, "DRAWING ROOM"},
    {"Level_Alphabet.png", {2440, 300}, kAlphabetPuzzle, &kPlateA, "ALPHABETS"},
    {"Level_ShadowPuzzle.png", {2440, 130}, kPuzzleLevel, &kPlateA, "PUZZLE"},
    {"Level_Jigsaw.png", {2660, 300}, std::nullopt, &kPlateA, "JIGSAW"},
    {"Level_ColorBook.png", {2660, 130}, std::nullopt, &kPlateA, "COLOR BOOK"},
    {"Level_Car.png", {3200, 360}, kCarWashView},
    {"Level_Dogy.png", {3070, 150}, kDogView},
}};

// The four backgrounds stand 1136 units apart, the rightmost listed first.
constexpr std::array<ChildProp, 11> kLandscape{{
    {.picture = "bg3.png", .at = {3976, 320}, .flipX = true},
    {.picture = "bg3.png", .at = {2840, 320}},
    {.picture = "bg2.png", .at = {1704, 320}},
    {.picture = "bg1.png", .at = {568, 320}},
    {.picture = "GardenBoard.png", .at = {130, 360}, .scale = 0.9f, .z = 4},
    {.picture = "SwimmingBoard.png", .at = {350, 150}, .z = 1},
    {.picture = "Palace2.png", .at = {770, 330}, .scale = 0.9f},
    {.picture = "MainPalace.png", .at = {1680, 320}, .scale = 0.9f},
    {.picture = "Palace2.png", .at = {2570, 330}, .scale = 0.9f},
    {.picture = "CarWashBoard.png", .at = {3000, 360}, .scale = 0.9f, .z = 1},
    {.picture = "DogHouseBoard.png", .at = {3300, 125}, .z = 1},
}};
// How far the content reaches beyond the view. A view 1136 units wide gets content 3408 wide,
// which takes in the board furthest right, at 3200.
constexpr float kScrollRange = 2272;

struct CloudFade {
  Seconds time;
  int opacity;
};

// Matched by index with the clouds that CloudDrift returns, so the two arrays must have the same
// length.
constexpr std::array<CloudFade, 3> kCloudFades{{{1s, 125}, {1s, 135}, {3s, 130}}};

}  // namespace

LevelScreen::LevelScreen(Game& game) : Screen(game, kLevelScreen) {
  // Comes before anything is added, so that the pictures of this screen are loaded after the
  // clearing and not swept away by it.
  assets().removeAllTextures();
  game.ads.hideAd();
  StartLevel();
  addHomeButton();
  addLandscape();
  for (const LevelBoard& board : BoardTable) addBoard(board);
  IntroScroll();
  BannerSquash();
}

void LevelScreen::StartLevel() {
  const auto clouds = CloudDrift(*this, 1);
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    // The clouds arrive opaque, so they are cleared first and then fade in to about half strength.
    clouds[i]->setOpacity(0);
    clouds[i]->run(fadeTo(kCloudFades[i].time, kCloudFades[i].opacity));
  }
}

void LevelScreen::addHomeButton() {
  auto& LevelHomeButton =
      addChild<engine::Button>(kHomeButtonZ, assets(), "homeBtn.png", [this] { onbuttonaction(); });
  LevelHomeButton.setPosition(at(kHomeButton));
  LevelHomeButton.setScale(scaled(1));
}

void LevelScreen::addLandscape() {
  // The view is measured in its own, scaled units, so that it spans the window at every size.
  const float unit = layout().MinScale;
  // With a MinScale of 2, a window 2272 wide gives a view of 1136 units, which the scaling below
  // brings back to 2272.
  const Size view{size().width / unit, size().height / unit};
  BoardScroll = &addChild<engine::ScrollView>(0, view, view.width + kScrollRange);
  BoardScroll->setScale(unit);
  for (const ChildProp& prop : kLandscape) addTo(BoardScroll->content(), prop);
}

void LevelScreen::addBoard(const LevelBoard& board) {
  // The callback keeps a reference to the row, so rows must outlive their buttons. Those of
  // BoardTable do, being static; a temporary would not.
  auto& button = BoardScroll->content().addChild<engine::Button>(
      0, assets(), board.picture, [this, &board] { onScrollViewAction_4(board); });
  // Set without at() or scaled(), unlike the home button, because the scroll view already carries
  // the scale.
  button.setPosition(board.at);
  if (!board.plate) return;
  Sprite& BoardFrame = addTo(button, board.plate->frame);
  auto& BoardCaption =
      BoardFrame.addChild<engine::Label>(1, assets(), board.caption, kCaptionStyle);
  BoardCaption.setPosition(board.plate->caption);
}

void LevelScreen::IntroScroll() {
  // Jumping to the right end first gives the four-second scroll the full range to show.
  BoardScroll->jumpToRightEnd();
  BoardScroll->scrollToLeftEnd(4s);
}

void LevelScreen::onScrollViewAction_4(const LevelBoard& board) {
  // Returns before the ad, so a board that opens nothing shows none either.
  if (!board.opens) return;
  game().ads.showFullAd();
  goTo(*board.opens, Transition::kCut);
}

void LevelScreen::onbuttonaction() { goTo(kMainScreen, Transition::kFade); }

void LevelScreen::keyReleased(int keyCode) {
  if (keyCode == engine::kBackKey) goTo(kMainScreen, Transition::kCut);
}

}  // namespace sparkle::menus
