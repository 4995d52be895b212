// The step machine on which every repair runs. SceneStage holds the step. ToolTrue lets the tasks
// present it; a task then offers the child jobs, which last as long as the step, and the job that
// is finished moves the step on.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "scenes/mechanics/looped_sound.h"
#include "scenes/mechanics/repair/hint.h"
#include "scenes/mechanics/repair/job.h"

namespace sparkle::repair {

// A thing that keeps its place on a background, whatever the window's shape.
constexpr Prop onBackground(std::string_view picture, Stretched at, int z = 1) {
  return {.picture = picture, .at = at, .scale = PerAxis{0.6f}, .z = z};
}

class RepairFrame;

// One thing to mend, such as a mirror: its sprites and its share of the steps.
class RepairTask {
 public:
  explicit RepairTask(RepairFrame& frame);
  RepairTask(const RepairTask&) = delete;
  RepairTask& operator=(const RepairTask&) = delete;
  virtual ~RepairTask() = default;

  // Every task hears of every step, in the order in which they were built, and answers its own.
  virtual void ToolTrue(int step) = 0;

 protected:
  RepairFrame& frame_;
  SceneBase& scene_;
};

class RepairFrame {
 public:
  RepairFrame(SceneBase& scene, HintHand& hand);

  SceneBase& scene;
  HintHand& hand;
  // Follows the tip of the held tool.
  Sprite& FingerProbe;

  // ---- Steps ----

  int step() const { return scene.SceneStage; }
  void ToolTrue();
  // Writes the step and presents it at once. Touches stay as they are.
  void proceed(int step);
  // Writes the step now and presents it after `pause`. Touches stay as they are.
  void proceed(int step, Seconds pause);
  // The same with the hand hidden and touches off, as they are while anything is presented.
  void advance(int step);
  void advance(int step, Seconds pause);
  // `advance`, for a job to call when it is done.
  Callback thenAdvance(int step, Seconds pause);
  // Writes the step, hides the hand and switches touches off, and presents nothing.
  void enter(int step);
  // Calls back after `pause`, unless the step has moved on by then.
  void inStepAfter(Seconds pause, Callback callback);

  // ---- Showing the way ----

  // Switches touches on and shows the hand.
  void HandMoveCall(const Hint& hint);
  void hintAfter(Seconds pause, const Hint& hint);
  // The panel's clicks, at these times from now.
  void clicksAt(std::initializer_list<Seconds> times);
  // `count` of them, from `first` on.
  void clicks(int count, Seconds first = 0.5s, Seconds every = 0.25s);
  // The reward for something finished: a sound, stars at each point and a praise voice.
  void ParticalCleanStars(const std::vector<Place>& points, std::string_view stars = kSuccessStars);

  // ---- Jobs ----

  // Opens a job for the current step. Of two under the finger the earlier one is taken.
  Job& offer(std::unique_ptr<Job> job);
  void onTap(const Node& handle, Callback tapped, std::string_view sound = kPickClick);
  // An invisible box to drop something on or to tap.
  Sprite& addTarget(Place place, Sizing scale);
  // What the child could start now.
  std::vector<Job*> openJobs() const;

  const Job* held() const { return held_; }
  // Puts a job into the finger's hold without a pick, for a tool that works on across two steps.
  void hold(Job& job);
  // Ends the hold while the finger is still down. Its lift then does nothing.
  void release();

  // The sound of the held tool, which ends with the hold at the latest. Safe on every move.
  void setToolSound(bool on, std::string_view name = kScrubSound);
  // The suds at the tip of the held tool, which leave with the hold.
  void showSuds(Vec2 point);

  // ---- The scene's touches ----

  // Starts the job under TouchPoint, if there is one.
  void pick();
  void touchMoved(Vec2 finger);
  void touchEnded();

 private:
  friend class RepairTask;

  struct Offer {
    int step;
    std::unique_ptr<Job> job;
  };

  std::vector<RepairTask*> tasks_;
  // None is dropped before the scene ends, so a job may move the step on from within itself.
  std::vector<Offer> offers_;
  Job* held_ = nullptr;
  std::optional<LoopedSound> ScrubSound;
  Emitter* suds_ = nullptr;
};

}  // namespace sparkle::repair
