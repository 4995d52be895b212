/*
 * Plays the robot's repair, the longest chain of the toy room's tasks here: ear, left hand, right
 * hand, two screws, then the wires behind the heart. ToolTrue starts the work of a step, and taps,
 * drags and jobs carry callbacks that name the next one. The screws go through one set of methods
 * twice, with an index that picks the same entry in kScrews, holes_ and screws_. For the wires a
 * second view opens over the first, and wires_ leads back through its closing step.
 */
#include "scenes/puzzles/toy_room/robot.h"

#include <functional>
#include <utility>

#include "scenes/mechanics/repair/drag_to_target.h"
#include "scenes/puzzles/toy_room/steps.h"
#include "scenes/puzzles/toy_room/work_table.h"

namespace sparkle::repair::toy_room {
namespace {

constexpr Prop kRoomRobot = onBackground("Robot_1.png", {728, 298});

constexpr float kProbeScale = 0.4f;

constexpr Prop kBody = onTable("Robbat_01.png", {348, 362});
constexpr Prop kLeftHand = onTable("LRobotHand1.png", {220, 378});
constexpr Prop kHeart = onTable("RobotHeart2.png", {356, 412}, 53);
constexpr Uniform kEar{440, 564};
constexpr Prop kEarShadow = onTable("EarShadow.png", kEar, 31);
constexpr Hint kEarHint{.at = Uniform{520, 570}, .by = {-10, 0}, .rotation = -90, .flipY = true};

// The panel's tools share the column at x 1000 and differ only in height: welder 470, screws 325,
// hammer 170.
constexpr Prop inPanel(std::string_view picture, float y) {
  return {.picture = picture, .at = Uniform{1000, y}, .scale = 0.6f, .z = 35};
}

// ---- Hands ----

constexpr ToolSpec kWelder{.panel = inPanel("Welding.png", 470),
                           .grip = {.tip = Tip{.offset = {-120, -70}, .scale = kProbeScale}},
                           .inUse = Prop{.picture = "WeldingMachine.png",
                                         .at = kParkSpot,
                                         .scale = 0.6f,
                                         .z = 35,
                                         .anchor = {0.85f, 0.9f}}};
constexpr ChildProp kFlame{
    .picture = "Fire_01.png", .at = {7, 112}, .z = 1, .anchor = {0.8f, 0.75f}};

// A pale outline of the hand in its final place, hidden until the loose hand is held. The same
// sprite later becomes the fitted hand, when fitRightHand makes it opaque.
constexpr Prop kRightHandPlace{.picture = "RRobotHand1.png",
                               .at = Uniform{496, 468},
                               .scale = 0.6f,
                               .z = 32,
                               .opacity = 150,
                               .visible = false};
// In the grip the loose hand takes the picture of its place, so what is carried looks like the
// outline it has to meet.
constexpr ToolSpec kLooseHand{
    .panel = onTable("RRobotHand2.png", {625, 160}, 36),
    .parking = {0, -1000},
    .grip = {.picture = kRightHandPlace.picture, .tip = Tip{.scale = kProbeScale}}};

// One contact is enough. The flame roars from the first move to the lift, on the hand or off it.
class WeldJob final : public ToolJob {
 public:
  // The joint is kept by address and not copied, so it must outlive the job.
  WeldJob(Tool& welder, const Node& joint, Callback done)
      : ToolJob(welder, kWeldLeftHand, ring(Uniform{266, 432}), std::move(done)), open_(&joint) {}

 private:
  // Becomes null after the first contact, which leaves no joint to aim at.
  const Node* target() const override { return open_; }

  void moved() override {
    // The null test has to come first, since open_ is cleared at the contact and later moves still
    // arrive here. Clearing it also means the hint is hidden only once.
    if (open_ && tool_.meets(*open_)) {
      open_ = nullptr;
      frame_.hand.hide();
    }
    frame_.setToolSound(true, "fire.mp3");
  }

  // The joint still to be welded, or null once the flame has met it. Not owned.
  const Node* open_;
};

// ---- Screws ----

struct Screw {
  // placed lies 44 above hole for both screws (440 to 484, 412 to 456). The held screw is anchored
  // at the middle of its top edge, so placed is where its head goes while the hole is lower down.
  Uniform hole;
  Uniform placed;
  Uniform hammerAt;
  Uniform hammerHint;
};
// The second screw is the first moved down by 28 in all four points, so a change to one row
// usually needs the same change in the other.
constexpr Screw kScrews[] = {
    {.hole = {450, 440}, .placed = {450, 484}, .hammerAt = {620, 400}, .hammerHint = {586, 558}},
    {.hole = {450, 412}, .placed = {450, 456}, .hammerAt = {620, 372}, .hammerHint = {586, 530}},
};
// By the number of screws that are out. The last is blank, so this thumb need never leave.
constexpr std::string_view kScrewThumbs[] = {"Skru_1.png", "Skru_2.png", "Skru_3.png"};
// The first frame is also the picture of the held screw, so the hammering starts from what the
// player has just put in.
constexpr std::string_view kScrewFrames[] = {"ScruAnim1.png", "ScruAnim2.png", "ScruAnim3.png",
                                             "ScruAnim4.png", "ScruAnim5.png"};

constexpr ToolSpec kScrewPanel{.panel = inPanel(kScrewThumbs[0], 325),
                               .grip = {.tip = Tip{.offset = {0, -40}, .scale = kProbeScale}},
                               .staysInPanel = true};
// Used for both screws. Each gets a sprite of its own, so the first can stay in the robot while
// the second is carried.
constexpr Prop kHeldScrew{.picture = kScrewFrames[0],
                          .at = Uniform{1000, 330},
                          .z = 40,
                          .anchor = {0.5f, 1},
                          .visible = false};
constexpr Prop holeOf(const Screw& screw) {
  return {.picture = "Hall.png", .at = screw.hole, .z = 33, .visible = false};
}

constexpr ToolSpec kHammer{.panel = inPanel("Hammer.png", 170),
                           .inUse = Prop{.picture = "HammerUse.png",
                                         .at = Uniform{1000, 170},
                                         .scale = 0.6f,
                                         .z = 45,
                                         .anchor = {0.9f, 0.1f}}};
// The numbers grow from blow to blow, and there are as many of them as there are screw frames.
constexpr float kBlows[] = {-3, -7, -11, -15, -18};
constexpr TapAnimation kHammering{
    .fastenerFrames = kScrewFrames, .swing = kBlows, .duration = 2.5s};

// ---- Wiring ----

constexpr int kWiringBackZ = 52;
// The wiring view is layered as back 52, wires 53, pipes 55 and front 60, so the pipes and the
// front lie over the wires' layer.
constexpr Prop kLeftPipe{.picture = "R_Pipe_Left.png", .at = Uniform{-5, 320}, .z = 55};
constexpr Prop kRightPipe{.picture = "R_Pipe_Right.png", .at = Uniform{1146, 320}, .z = 55};
constexpr Prop kWiringFront = backdrop("WireUpBG.png", 60);
// closingStep is the way back: LampView asks for no next step itself, and closeWiring runs when
// kRewired reaches ToolTrue.
constexpr Wiring kWiring{
    .pairs = {{{kJoinFirstWire, 9100}, {kJoinSecondWire, 91111}, {kJoinThirdWire, 9222}}},
    .closingStep = kRewired,
    .closingPause = 2s,
    .z = 53,
    .rightShift = 30};

// ---- Hints and sparkles ----

constexpr Hint kAtRoomRobot = pointDown(Stretched{730, 428});
constexpr Hint kAtLeftHand = pointDown(Uniform{234, 498});
constexpr Hint kAtLooseHand = pointDown(Uniform{620, 220});
constexpr Hint kAtHeart = pointDown(Uniform{358, 516});
constexpr Uniform kLeftHandSparkle{218, 386};
constexpr Uniform kRightHandSparkle{496, 448};

constexpr std::string_view kMendedEar = "Ear01.png";
constexpr std::string_view kFinishedLeftHand = "LRobotHand2.png";
constexpr std::string_view kRewiredHeart = "RobotHeart.png";
constexpr std::string_view kMendedRoomRobot = "Robot_2.png";

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here, so view_
// must be declared before the sprites, holes and screws that come from view_.add. The holes and
// screws must keep the order of kScrews.
Robot::Robot(RepairFrame& frame)
    : RepairTask(frame),
      roomRobot_(scene_.add(kRoomRobot)),
      view_(scene_, "RobotBG.png", {kWorkTable, kBody}),
      leftHand_(view_.add(kLeftHand)),
      rightHandPlace_(view_.add(kRightHandPlace)),
      ear_(view_.add(onTable("Ear02.png", kEar))),
      earShadow_(view_.add(kEarShadow)),
      heart_(view_.add(kHeart)),
      holes_{&view_.add(holeOf(kScrews[0])), &view_.add(holeOf(kScrews[1]))},
      screws_{&view_.add(kHeldScrew), &view_.add(kHeldScrew)},
      panel_(scene_, kToolPanel),
      looseHand_(frame, kLooseHand),
      welder_(frame, kWelder),
      screwPanel_(frame, kScrewPanel),
      hammer_(frame, kHammer, kHammering),
      wiringView_(scene_, "WireBackBG.png", {kLeftPipe, kRightPipe, kWiringFront}, kWiringBackZ),
      wires_(frame, kWiring) {
  // These four pictures replace others on sprites already made, so they are loaded before play
  // needs them.
  scene_.preload(kMendedEar);
  scene_.preload(kFinishedLeftHand);
  scene_.preload(kRewiredHeart);
  scene_.preload(kMendedRoomRobot);
  // The flame is a child of the welder's in-hand sprite and so moves with it. Its two frames
  // alternate from construction on; no step has to start or stop them.
  scene_.addTo(welder_.inHand(), kFlame)
      .run(forever(animate(0.1s, {"Fire_01.png", "Fire_02.png"})));
}

// Each screw takes four steps: set it, take the hammer, strike, put the hammer back. The two steps
// for taking the hammer share one case, as nothing in them depends on the screw. The three steps
// for joining wires have no case, because wires_ was given them.
void Robot::ToolTrue(int step) {
  switch (step) {
    case kTapRobot: return awaitTap();
    case kOpenRobot: return TeleView();
    case kTapEar: return awaitTapOnEar();
    case kWeldLeftHand: return weldLeftHand();
    case kTapLeftHand: return awaitTapOnLeftHand();
    case kFitRightHand: return bringRightHand();
    case kSetFirstScrew: return setScrew(0);
    case kSetSecondScrew: return setScrew(1);
    case kTakeHammer:
    case kTakeHammerAgain: return hammer_.offerFromPanel(0.5s);
    case kStrikeFirstScrew: return strike(0);
    case kStrikeSecondScrew: return strike(1);
    case kFirstScrewDriven: return frame_.advance(kSetSecondScrew, hammer_.goBack());
    case kSecondScrewDriven: return frame_.advance(kTapHeart, hammer_.goBack());
    case kTapHeart: return awaitTapOnHeart();
    case kRewired: return closeWiring();
    case kTapCar: return close();
  }
}

void Robot::awaitTap() {
  // Only the hint waits for two seconds; the tap is accepted without that delay.
  frame_.hintAfter(2s, kAtRoomRobot);
  frame_.onTap(roomRobot_, [this] { frame_.advance(kOpenRobot); });
}

void Robot::TeleView() {
  view_.open();
  frame_.clicks(4);
  // The loose hand is not in this list. It comes in later, in bringRightHand.
  frame_.advance(kTapEar, slideInOneByOne({panel_, welder_, screwPanel_, hammer_}, 0s));
}

void Robot::awaitTapOnEar() {
  frame_.HandMoveCall(kEarHint);
  frame_.onTap(ear_, [this] {
    frame_.hand.hide();
    ear_.setPicture(kMendedEar);
    earShadow_.hide();
    frame_.proceed(kWeldLeftHand);
  });
}

// Touches have stayed on, so the welder can be taken before it pulses.
void Robot::weldLeftHand() {
  frame_.inStepAfter(0.5s, [this] { welder_.ArmingStep(); });
  // The job is offered at once and handed over to the frame, while the pulse above comes half a
  // second later and only draws the eye.
  frame_.offer(std::make_unique<WeldJob>(welder_, leftHand_, [this] {
    frame_.ParticalCleanStars({kLeftHandSparkle});
    frame_.advance(kTapLeftHand, 1s);
  }));
}

void Robot::awaitTapOnLeftHand() {
  frame_.HandMoveCall(kAtLeftHand);
  // Welding leaves the hand's picture as it was; this tap is what changes it to the finished one.
  frame_.onTap(leftHand_, [this] {
    leftHand_.setPicture(kFinishedLeftHand);
    frame_.advance(kFitRightHand, 0.5s);
  });
}

void Robot::bringRightHand() {
  frame_.hintAfter(looseHand_.moveIn(0.5s), kAtLooseHand);
  // The outline and the pointing hand take turns: picking the loose hand up shows the first and
  // hides the second, and a miss turns both back. It captures only this and bind_front keeps a
  // copy, so the callbacks stay valid after bringRightHand returns.
  const auto showPlace = [this](bool isHeld) {
    rightHandPlace_.setVisible(isHeld);
    frame_.hand.sprite().setVisible(!isHeld);
  };
  DragToTarget(looseHand_, {.code = kFitRightHand,
                            .target = &rightHandPlace_,
                            .pulsesAfterMiss = false,
                            .picked = std::bind_front(showPlace, true),
                            .missed = std::bind_front(showPlace, false),
                            .arrived = [this] { fitRightHand(); }});
}

void Robot::fitRightHand() {
  looseHand_.sprite().hide();
  // The outline is still visible from the pick, as an arrival does not go through missed. Raising
  // its opacity from 150 is enough to turn it into the real hand.
  rightHandPlace_.setOpacity(kOpaque);
  frame_.ParticalCleanStars({kRightHandSparkle});
  frame_.advance(kSetFirstScrew, 1s);
}

// Both holes show from the first pick on, each until its screw is driven.
void Robot::setScrew(std::size_t screw) {
  // The thumb shows the screws left in the panel. For screw 0 a pick changes Skru_1 to Skru_2 and
  // a miss changes it back; for screw 1 the same happens between Skru_2 and the blank Skru_3.
  const auto picked = [this, screw] {
    screwPanel_.sprite().setPicture(kScrewThumbs[screw + 1]);
    // subspan starts at the current screw: 0 shows both holes, 1 only the second, so the hole of
    // the screw already driven does not come back.
    for (Sprite* hole : std::span(holes_).subspan(screw)) hole->show();
  };
  const auto missed = [this, screw] { screwPanel_.sprite().setPicture(kScrewThumbs[screw]); };
  // The thumb stays in the panel, and the tool carries this screw's own sprite in its place. That
  // has to be set for each screw before its drag is offered.
  screwPanel_.carryInstead(*screws_[screw]);
  screwPanel_.ArmingStep();
  // One method serves both screws by reading the current step instead of naming it. On arrival the
  // flow goes to whatever step is numbered next, so a number put in after kSetFirstScrew or
  // kSetSecondScrew would change what follows.
  DragToTarget(screwPanel_, {.code = frame_.step(),
                             .target = holes_[screw],
                             .restsAt = kScrews[screw].placed,
                             .hint = ring(kScrews[screw].hole),
                             .picked = picked,
                             .missed = missed,
                             .arrived = [this] { frame_.proceed(frame_.step() + 1); }});
}

void Robot::strike(std::size_t screw) {
  // Strikes the sprite that setScrew left in its hole. For screw 1 the hammer goes to (620, 372)
  // and the hint points at (586, 530).
  hammer_.offerAt({.sprite = screws_[screw],
                   .toolAt = kScrews[screw].hammerAt,
                   .travel = 0.5s,
                   .hint = pointDown(kScrews[screw].hammerHint),
                   .hole = holes_[screw]});
}

void Robot::awaitTapOnHeart() {
  panel_.moveOut(0.5s);
  welder_.moveOut(0.5s);
  // The hint for the heart waits until the hammer has left; the panel and the welder are given the
  // same half second.
  frame_.hintAfter(hammer_.moveOut(0.5s), kAtHeart);
  frame_.onTap(heart_, [this] { LampView(); });
}

// The heart lies at depth 53, above the wiring view's back at 52, so it would show through if it
// stayed visible.
void Robot::showHeartAndScrews(bool visible) {
  for (Sprite* part : {&heart_, screws_[0], screws_[1]}) part->setVisible(visible);
}

void Robot::LampView() {
  // Hidden before the wiring opens and shown again only after it has closed, so these parts never
  // mix with the wires.
  showHeartAndScrews(false);
  wiringView_.open();
  wires_.open();
}

void Robot::closeWiring() {
  wiringView_.close();
  wires_.close();
  // The heart changes its picture while it is still hidden, so it reappears already rewired.
  heart_.setPicture(kRewiredHeart);
  showHeartAndScrews(true);
  frame_.advance(kTapCar, 1.5s);
}

// Runs at kTapCar, a step that Car handles too by waiting for a tap on the car, so no further step
// is requested here.
void Robot::close() {
  view_.close();
  roomRobot_.setPicture(kMendedRoomRobot);
}

}  // namespace sparkle::repair::toy_room
