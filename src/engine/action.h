// Actions are values that say what happens to a node over time:
//
//   piece.run(together(jumpTo(1s, bin, 50), scaleTo(1s, 0)), call([this] { done(); }));
//
// Each takes its start value when it begins and ends exactly on its target. Several may run on one
// node; on one property the one started last has the last word.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace engine {

class Node;

class Action {
 public:
  // Where a running action has got to.
  struct Moment {
    Node& node;
    double time;          // Seconds since it began; an easing may push it outside the duration.
    bool isLast;          // The action ends with this moment.
    const bool& stopped;  // Turns true if a callback stops the action.
  };
  // Keeps the state of one run in its captures, so a copy of an unstarted action starts afresh.
  using Body = std::function<void(const Moment&)>;

  Action(Seconds duration, Body body) : duration_(duration.count()), body_(std::move(body)) {}

  double duration() const { return duration_; }
  bool isOverAt(double time) const;
  void play(const Moment& moment) { body_(moment); }

 private:
  double duration_;
  Body body_;
};

// ---- Over time ----

Action delay(Seconds duration);
Action moveTo(Seconds duration, Vec2 target);
// One arc, `height` above the straight line at its middle.
Action jumpTo(Seconds duration, Vec2 target, float height);
Action scaleTo(Seconds duration, Scale target);
// Degrees, clockwise.
Action turnTo(Seconds duration, float degrees);
Action turnBy(Seconds duration, float degrees);
Action fadeTo(Seconds duration, int opacity);
// Shows each picture on a sprite for `perFrame`, and keeps the last.
Action animate(Seconds perFrame, std::vector<std::string> pictures);

// ---- At once ----

Action call(std::function<void()> callback);
Action appear();
Action vanish();
Action flipX(bool flipped);
Action removeSelf();

// ---- Made of others ----

Action sequence(std::vector<Action> members);
// As long as its longest member.
Action together(std::vector<Action> members);
Action forever(Action pass);
// Overshoots the end and settles.
Action easeBackOut(Action inner);
// Also draws back before it starts.
Action easeBackInOut(Action inner);

template <std::same_as<Action>... Members>
Action sequence(Members... members) {
  return sequence(std::vector<Action>{std::move(members)...});
}

template <std::same_as<Action>... Members>
Action together(Members... members) {
  return together(std::vector<Action>{std::move(members)...});
}

// Repeats the sequence of its arguments.
template <std::same_as<Action>... Rest>
Action forever(Action first, Action second, Rest... rest) {
  return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

}  // namespace engine
