/*
 * Adds four consecutive stages, 9 to 12, to a cleaning scene: a tap brings the closed bag forward,
 * a tap on the clasp swaps it for two open halves, fourteen things are dragged in, and a last tap
 * closes it and sends it back. The stages share the bag's three sprites and the scene's two
 * probes, whose size and place change from stage to stage. Each tap handler advances the scene
 * first, and arms or presents the next stage once its motion or delay is over.
 */
#include "scenes/rooms/bag_episode.h"

#include "scenes/mechanics/cleaning/collect_stage.h"
#include "scenes/mechanics/cleaning/tap_stage.h"

namespace sparkle::cleaning::rooms {
namespace {

struct BagItem {
  Stretched home;
  Vec2 hint;
  // Its jump into the bag, and its z between the bag's halves.
  Stretched from;
  Stretched to;
  int z;
};

// A row's place is its piece number, which also picks the drag code, the jump and the depth. The
// depths run from 11 to 14, because the back half is at 10 and the front half at 15.
constexpr BagItem kBagItems[] = {
    {.home = {1044, 88}, .hint = {50, 59}, .from = {460, 285}, .to = {460, 230}, .z = 11},
    {.home = {962, 100}, .hint = {50, 69}, .from = {430, 285}, .to = {430, 230}, .z = 12},
    {.home = {149, 82}, .hint = {55, 54}, .from = {490, 285}, .to = {490, 230}, .z = 13},
    {.home = {137, 388}, .hint = {40, 53}, .from = {420, 285}, .to = {420, 250}, .z = 14},
    {.home = {189, 456}, .hint = {50, 55}, .from = {450, 285}, .to = {450, 250}, .z = 13},
    {.home = {258, 58}, .hint = {32, 65}, .from = {480, 285}, .to = {480, 250}, .z = 12},
    {.home = {674, 236}, .hint = {30, 67}, .from = {440, 285}, .to = {440, 270}, .z = 13},
    {.home = {135, 438}, .hint = {35, 25}, .from = {460, 285}, .to = {460, 270}, .z = 12},
    {.home = {578, 432}, .hint = {51, 20}, .from = {480, 285}, .to = {480, 270}, .z = 14},
    {.home = {228, 176}, .hint = {75, 30}, .from = {430, 285}, .to = {420, 250}, .z = 14},
    {.home = {292, 152}, .hint = {55, 32}, .from = {460, 285}, .to = {490, 260}, .z = 13},
    {.home = {1012, 202}, .hint = {37, 50}, .from = {490, 285}, .to = {450, 270}, .z = 14},
    {.home = {752, 230}, .hint = {37, 50}, .from = {480, 285}, .to = {500, 270}, .z = 13},
    {.home = {1108, 356}, .hint = {45, 50}, .from = {470, 285}, .to = {400, 270}, .z = 14},
};
constexpr Family kBagItemFamily{.stem = "BagObj_", .z = 2};
// Above the front half at 15, so a thing being dragged passes in front of the bag.
constexpr int kHeldZ = 20;
// Piece 0 gets code 111 and piece 13, the last, gets 124.
constexpr int kFirstDragCode = 111;
// In pixels of the window, whatever its size.
constexpr float kJumpHeight = 75;

constexpr Prop kClosedBag{
    .picture = "Bag_Close_Part.png", .at = Stretched{576, 182}, .scale = 0.13f, .z = 4};
// The closed bag glides to this place and to the halves' scale, so swapping it for them shows no
// jump.
constexpr Stretched kForward{454, 204};
constexpr Prop kBagBack{
    .picture = "Bag_Back_Part.png", .at = kForward, .scale = 0.6f, .z = 10, .visible = false};
constexpr Prop kBagFront{
    .picture = "Bag_Front_Part.png", .at = kForward, .scale = 0.6f, .z = 15, .visible = false};

constexpr Stretched kClasp{458, 194};
constexpr Stretched kMouth{458, 270};
constexpr Pointing kAtSmallBag{.at = {580, 280}};
constexpr Pointing kAtClasp{.at = {458, 286}};
constexpr Stretched kOverMouth{464, 426};

// The ToolTipProbe serves as the bag's mouth.
class BagFillStage final : public CollectStage {
 public:
  explicit BagFillStage(CleaningScene& scene)
      : CollectStage(scene, StageBagFill, kBagItemFamily, kHeldZ) {
    for (const BagItem& item : kBagItems) pieces_.add({.at = item.home, .hint = item.hint});
  }

  void present() override {
    // offerClasp() has left the probe at scale 1 for the stage before, so it is made small again
    // here.
    scene_.FingerProbe.setScale(scene_.scaled(kSmallProbeScale));
    CollectStage::present();
  }
  void arm() override { scene_.pointAt(kOverMouth); }
  const Node& targetOf(std::size_t /*piece*/) const override { return scene_.ToolTipProbe; }

 private:
  int dragCodeOf(std::size_t piece) const override {
    return kFirstDragCode + static_cast<int>(piece);
  }
  int zInside(std::size_t piece) const override { return kBagItems[piece].z; }
  Action afterCheer() override { return scene_.armStage(); }

  Action launch(std::size_t piece) override {
    // Setting the start first makes the jump the same wherever the piece was let go: piece 0 goes
    // from {460, 285} to {460, 230}.
    pieces_[piece].sprite.setPosition(scene_.at(kBagItems[piece].from));
    return jumpTo(0.5s, scene_.at(kBagItems[piece].to), kJumpHeight);
  }
};

// A copy refers to the same sprites.
struct Bag {
  CleaningScene& scene;
  Sprite& BagBack;
  Sprite& BagFront;
  Sprite& ClosedBag;

  void comeForward() const {
    scene.advance();
    scene.TouchEnable(false);
    // Raised from 4 to 15 before it moves, so that it grows in front of things such as the
    // unpacked pieces at 2.
    ClosedBag.setZ(kBagFront.z);
    ClosedBag.run(glideTo(kBagFront), scene.armStage());
  }

  // The FingerProbe serves as the place to tap.
  void offerClasp() const {
    scene.FingerProbe.setScale(scene.scaled(1));
    scene.FingerProbe.setPosition(scene.at(kClasp));
  }

  void open() const {
    setOpen(true);
    scene.ToolTipProbe.setPosition(scene.at(kMouth));
    scene.run(delay(0.5s), scene.presentStage());
  }

  void closeOn(const Items& packed) const {
    setOpen(false);
    scene.TouchEnable(false);
    // The things are sprites of their own and would be left behind when the closed bag glides
    // away.
    for (const Item& item : packed) item.sprite.hide();
    ClosedBag.run(delay(0.5s), glideTo(kClosedBag), delay(0.5s), scene.armStage());
  }

  // What both taps on the clasp do.
  void setOpen(bool isOpen) const {
    scene.advance();
    scene.park(scene.FingerProbe);
    ClosedBag.setVisible(!isOpen);
    BagBack.setVisible(isOpen);
    BagFront.setVisible(isOpen);
  }

  Action glideTo(const Prop& pose) const {
    return together(moveTo(0.5s, scene.at(pose.at)), scaleTo(0.5s, scene.scaled(pose.scale)));
  }
};

}  // namespace

void addBagEpisode(CleaningScene& scene) {
  const Bag bag{scene, scene.add(kBagBack), scene.add(kBagFront), scene.add(kClosedBag)};
  // The reference capture is used only while this function runs. The handlers run later, so they
  // hold copies of the bag.
  const auto tapOnClasp = [&](std::function<void()> onTap) {
    return Tap{.target = scene.FingerProbe,
               .hand = kAtClasp,
               .onArm = [bag] { bag.offerClasp(); },
               .onTap = std::move(onTap)};
  };

  scene.addStage<TapStage>(
      StageBagClosed,
      Tap{.target = bag.ClosedBag, .hand = kAtSmallBag, .onTap = [bag] { bag.comeForward(); }});
  scene.addStage<TapStage>(StageBagForward, tapOnClasp([bag] { bag.open(); }));
  // The last handler keeps this reference, so the stage and its pieces have to live as long as
  // that handler.
  const Items& things = scene.addStage<BagFillStage>().pieces();
  scene.addStage<TapStage>(StageBagFull, tapOnClasp([bag, &things] { bag.closeOn(things); }));
}

}  // namespace sparkle::cleaning::rooms
