/*
 * Leads the repair through its steps and routes the finger to one held job. Presenting a step
 * calls the tasks in turn, and they offer jobs that are stamped with it. pick() starts the first
 * open job under the finger, and one with a code then gets the moves and the lift. The step number
 * ties this together: jobs and delayed calls from one step have no effect while another is
 * current.
 */
#include "scenes/mechanics/repair/repair_frame.h"

#include <algorithm>
#include <utility>

#include "scenes/mechanics/probe.h"
#include "scenes/mechanics/rub.h"
#include "scenes/mechanics/success_burst.h"

namespace sparkle::repair {
namespace {

constexpr float kProbeScale = 0.4f;
constexpr int kSudsZ = 39;

class Tap final : public Job {
 public:
  Tap(const Node& handle, Callback tapped, std::string_view sound)
      : Job(handle, kNothingHeld, sound), tapped_(std::move(tapped)) {}

  void pick() override { tapped_(); }

 private:
  Callback tapped_;
};

}  // namespace

RepairTask::RepairTask(RepairFrame& frame) : frame_(frame), scene_(frame.scene) {
  // The frame keeps this bare pointer for good, so a task has to live for as long as steps are
  // presented.
  frame.tasks_.push_back(this);
}

RepairFrame::RepairFrame(SceneBase& scene, HintHand& hand)
    : scene(scene), hand(hand), FingerProbe(scene.add(fingerProbe(kProbeScale))) {}

// ---- Steps ----

void RepairFrame::ToolTrue() {
  const int presented = step();  // A task may write the next one meanwhile.
  for (RepairTask* task : tasks_) task->ToolTrue(presented);
}

void RepairFrame::proceed(int step) {
  scene.SceneStage = step;
  ToolTrue();
}

void RepairFrame::proceed(int step, Seconds pause) {
  scene.SceneStage = step;
  // The step is written first, so the delay belongs to the new step and not to the one being left.
  inStepAfter(pause, [this] { ToolTrue(); });
}

void RepairFrame::advance(int step) {
  enter(step);
  ToolTrue();
}

void RepairFrame::advance(int step, Seconds pause) {
  enter(step);
  proceed(step, pause);
}

Callback RepairFrame::thenAdvance(int step, Seconds pause) {
  return [this, step, pause] { advance(step, pause); };
}

void RepairFrame::enter(int step) {
  scene.SceneStage = step;
  scene.TouchEnable(false);
  hand.hide();
}

void RepairFrame::inStepAfter(Seconds pause, Callback callback) {
  scene.after(pause, [this, askedAt = step(), callback = std::move(callback)] {
    // A call asked for in step 3 is dropped if the step is 4 by now.
    if (step() == askedAt) callback();
  });
}

// ---- Showing the way ----

void RepairFrame::HandMoveCall(const Hint& hint) {
  scene.TouchEnable(true);
  showHint(scene, hand, hint);
}

void RepairFrame::hintAfter(Seconds pause, const Hint& hint) {
  inStepAfter(pause, [this, hint] { HandMoveCall(hint); });
}

void RepairFrame::clicksAt(std::initializer_list<Seconds> times) {
  // Each click is a run of its own, so its delay counts from now and not from the click before.
  for (const Seconds time : times) scene.run(delay(time), scene.sound(kPanelClick));
}

void RepairFrame::clicks(int count, Seconds first, Seconds every) {
  // Three clicks with the default times sound at 0.5, 0.75 and 1 s.
  for (int i = 0; i < count; ++i) clicksAt({first + i * every});
}

void RepairFrame::ParticalCleanStars(const std::vector<Place>& points, std::string_view stars) {
  std::vector<Vec2> placed;
  for (const Place point : points) placed.push_back(scene.at(point));
  scene.run(SuccessBursts(scene, placed, stars));
}

// ---- Jobs ----

Job& RepairFrame::offer(std::unique_ptr<Job> job) {
  // The stamp is the step as it stands, so write a new step before offering its jobs. When the
  // list grows, only the pointers move, so the returned reference and held_ stay valid.
  return *offers_.emplace_back(Offer{step(), std::move(job)}).job;
}

void RepairFrame::onTap(const Node& handle, Callback tapped, std::string_view sound) {
  offer(std::make_unique<Tap>(handle, std::move(tapped), sound));
}

Sprite& RepairFrame::addTarget(Place place, Sizing scale) {
  Prop target = fingerProbe(scale);
  target.at = place;
  return scene.add(target);
}

std::vector<Job*> RepairFrame::openJobs() const {
  std::vector<Job*> open;
  for (const Offer& offer : offers_) {
    if (offer.step == step() && offer.job->isOpen()) open.push_back(offer.job.get());
  }
  return open;
}

void RepairFrame::hold(Job& job) {
  held_ = &job;
  scene.DragTarget = job.code;
}

void RepairFrame::release() {
  held_ = nullptr;
  scene.DragTarget = kNothingHeld;
  scene.park(FingerProbe);
  if (suds_) scene.park(*suds_);
  setToolSound(false);
}

// Destroying the sound is what stops it. While one plays, a call with another name changes nothing
// until the sound has been switched off.
void RepairFrame::setToolSound(bool on, std::string_view name) {
  if (!on) {
    ScrubSound.reset();
  } else if (!ScrubSound) {
    ScrubSound.emplace(scene, name).start();
  }
}

void RepairFrame::showSuds(Vec2 point) {
  if (!suds_) suds_ = &addSuds(scene, kSudsZ);
  suds_->setPosition(point);
}

// ---- The scene's touches ----

void RepairFrame::pick() {
  touchEnded();  // In case the last lift came while touches were off.
  const std::vector<Job*> open = openJobs();
  const auto touched =
      std::ranges::find_if(open, [this](const Job* job) { return scene.isTouched(job->handle); });
  if (touched == open.end()) return;

  Job& job = **touched;
  if (!job.sound.empty()) scene.CallSound(job.sound);
  // Held before pick() runs, so a pick that ends or changes the hold has the last word.
  if (job.code != kNothingHeld) hold(job);
  job.pick();
}

void RepairFrame::touchMoved(Vec2 finger) {
  if (held_) held_->move(finger);
}

void RepairFrame::touchEnded() {
  Job* const job = held_;
  if (!job) return;
  // Released before lift(), which may put another job into the hold. A release afterwards would
  // drop that one.
  release();
  job->lift();
}

}  // namespace sparkle::repair
