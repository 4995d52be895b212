/*
 * Mends a tear with a needle, scissors and an iron, one after the other. ToolTrue() starts the
 * work of a step, and the end of that work writes the next: reaching the stitch target leads to
 * kStitching, the needle's exit to kCutThreads, the cut ends to kIronSeam and the ironed seam to
 * kSewingDone. The seam sprite links two of these, since the stitching makes it grow and the iron
 * then rubs it.
 */
#include "scenes/mechanics/repair/sewing_repair.h"

#include <algorithm>
#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/mechanics/repair/rubbing.h"

namespace sparkle::repair {
namespace {

constexpr float kToolScale = 0.6f;
constexpr float kProbeScale = 0.4f;
constexpr int kHeldZ = 50;
constexpr Seconds kStitchTime = 1s;
constexpr Seconds kWayOut = 0.5s;

constexpr std::string_view kScissorsShut = "scissors-Animation_01.png";
constexpr std::string_view kScissorsOpen = "scissors-Animation_02.png";
// Entry i belongs to ends_[i], so the first is for RopeCut2 and the second for RopeCut1. Both lie
// far below y = 0, which makes the ends fall.
constexpr Uniform kThreadExits[] = {{408, -468}, {452, -484}};
constexpr float kThreadSpin = 500;

constexpr Prop held(std::string_view picture, Place rest, Vec2 anchor = {0.5f, 0.5f}) {
  return {.picture = picture, .at = rest, .scale = kToolScale, .z = kHeldZ, .anchor = anchor};
}
constexpr Prop NeedleHeld(Place rest) { return held("Needle_movble.png", rest, {0.75f, 0.5f}); }
constexpr Prop ScissorsHeld = held(kScissorsOpen, Uniform{1012, 332}, {0.8f, 0.4f});
constexpr Prop IronHeld = held("Iron_Movblke.png", Uniform{1000, 180});

constexpr ToolSpec inPanel(std::string_view picture, Place slot, const Prop& inUse) {
  return {.panel = {.picture = picture, .at = slot, .scale = kToolScale, .z = 35},
          .inUse = inUse,
          .staysInPanel = true};
}

// A thread end counts until its fall is over, and can be cut again on the way.
class CutJob final : public ToolJob {
 public:
  CutJob(Tool& scissors, const Hint& hint, std::array<Sprite*, 2> ends, Callback done)
      : ToolJob(scissors, kCutThreads, hint, std::move(done)), ends_(ends) {}

 private:
  const Node* target() const override {
    // The first end that still shows is the target. Once both have vanished there is none, and
    // only the lift is left.
    const auto next = std::ranges::find_if(ends_, &Node::isVisible);
    return next == ends_.end() ? nullptr : *next;
  }

  void moved() override {
    // Tests both ends and not just target(), so they can be cut in either order or in the same
    // move.
    for (std::size_t i = 0; i < ends_.size(); ++i) {
      if (!tool_.meets(*ends_[i])) continue;
      ends_[i]->run(
          together(moveTo(kWayOut, frame_.scene.at(kThreadExits[i])), turnTo(kWayOut, kThreadSpin)),
          vanish());
      loadparticals();
    }
    // An end stays visible through its 0.5 s fall, so the move that cuts the last one still finds
    // a target. It takes a later move to hide the hand.
    if (!target()) frame_.hand.hide();
  }

  // One snip.
  void loadparticals() {
    tool_.inHand().run(animate(0.3s, {std::string(kScissorsShut), std::string(kScissorsOpen)}));
    frame_.scene.CallSound("Twizzer.mp3");
  }

  std::array<Sprite*, 2> ends_;
};

}  // namespace

SewingRepair::SewingRepair(RepairFrame& frame, const Sewing& sewing)
    : RepairTask(frame),
      sewing_(sewing),
      tear_(scene_.add(sewing.tear)),
      seam_(scene_.add(sewing.seam)),
      threadEnds_{&scene_.add(sewing.RopeCut2), &scene_.add(sewing.RopeCut1)},
      stitchTarget_(frame.addTarget(sewing.stitch.target, kProbeScale)),
      NeedlePanel(frame, inPanel(sewing.needlePicture, sewing.needle.slot,
                                 NeedleHeld(sewing.needle.appearsAt))),
      ScissorsPanel(frame, inPanel("scissors_Panle.png", sewing.scissors.slot, ScissorsHeld)),
      IronPanel(frame, inPanel("Iron_Panle.png", sewing.iron.slot, IronHeld)) {
  tear_.hide();
  // Shrunk to nothing instead of hidden, because stitch() brings the seam in by scaling it up.
  seam_.setScale(0);
  for (Sprite* end : threadEnds_) end->hide();
  ScissorsPanel.grip.tip = Tip{.offset = sewing.cuttingPoint, .scale = kProbeScale};
  ScissorsPanel.sprite().setOpacity(kOutOfPlay);
  // ScissorsHeld and IronHeld have a fixed resting place, which the design's own replaces here.
  // The needle got its place through NeedleHeld.
  ScissorsPanel.inHand().setPosition(scene_.at(sewing.scissors.appearsAt));
  IronPanel.sprite().setOpacity(kOutOfPlay);
  IronPanel.inHand().setPosition(scene_.at(sewing.iron.appearsAt));
  // Over the held tools. Whatever is raised to the same z later, at its pick, still covers it.
  frame.hand.sprite().setZ(kHeldZ + 1);
}

void SewingRepair::ToolTrue(int step) {
  // Steps outside these four, kSewingDone among them, pass without an answer.
  switch (step) {
    case kSewTear: return sew();
    case kStitching: return putNeedleAway();
    case kCutThreads: return cut();
    case kIronSeam: return iron();
  }
}

Seconds SewingRepair::bringTools() {
  return slideInOneByOne({NeedlePanel, ScissorsPanel, IronPanel}, 0.5s);
}

Seconds SewingRepair::sendToolsAway() {
  // All three leave at once, so the returned time is one kWayOut and not three.
  for (Tool* tool : {&NeedlePanel, &ScissorsPanel, &IronPanel}) tool->moveOut(kWayOut);
  return kWayOut;
}

void SewingRepair::sew() {
  NeedlePanel.ArmingStep();
  // The arrival puts the needle at `stitch.from` before it calls stitch(), whose motion therefore
  // starts there.
  DragToTarget(NeedlePanel, {.code = kSewTear,
                             .target = &stitchTarget_,
                             .restsAt = sewing_.stitch.from,
                             .hint = sewing_.needle.hint,
                             .arrived = [this] { stitch(); }});
}

void SewingRepair::stitch() {
  NeedlePanel.inHand().run(moveTo(kStitchTime, scene_.at(sewing_.stitch.to)));
  tear_.run(fadeTo(kStitchTime, 0));
  seam_.run(scaleTo(kStitchTime, scene_.scaled(sewing_.seam.scale)));
  for (Sprite* end : threadEnds_) end->run(delay(kStitchTime), appear());
  scene_.CallSound("Spray.mp3");
  // The step changes at once and touches go off, but kStitching is presented only after the 1 s
  // that the needle, the tear and the seam take.
  frame_.advance(kStitching, kStitchTime);
}

void SewingRepair::putNeedleAway() {
  frame_.ParticalCleanStars({sewing_.needle.sparkle});
  // advance() left touches off and proceed() does not change them, so they are switched on here,
  // ahead of the cutting.
  scene_.TouchEnable(true);
  NeedlePanel.inHand().run(moveTo(kWayOut, scene_.at(sewing_.stitch.exit)), vanish());
  frame_.proceed(kCutThreads, kWayOut);
}

void SewingRepair::cut() {
  ScissorsPanel.takeOverFrom(NeedlePanel);
  ScissorsPanel.ArmingStep();
  // The cut ends with proceed() and not advance(), so touches stay on and the iron's step is
  // presented without a pause.
  frame_.offer(std::make_unique<CutJob>(ScissorsPanel, sewing_.scissors.hint, threadEnds_,
                                        [this] { frame_.proceed(kIronSeam); }));
}

void SewingRepair::iron() {
  frame_.ParticalCleanStars({sewing_.scissors.sparkle});
  IronPanel.takeOverFrom(ScissorsPanel);
  IronPanel.ArmingStep();
  // The seam itself is the surface, so it has to be grown by stitch() first: at scale 0 there
  // would be nothing to rub.
  rub(IronPanel, {.code = kIronSeam,
                  .surface = &seam_,
                  .hint = sewing_.iron.hint,
                  .sparkles = {sewing_.iron.sparkle},
                  .done = frame_.thenAdvance(kSewingDone, 0s)});
}

}  // namespace sparkle::repair
