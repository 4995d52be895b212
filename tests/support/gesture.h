// One touch from press to lift. Only Sight can begin one, so a player can take hold only of what a
// child could see. Points are in the scene's space.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/seconds.h"

namespace sparkle::test {

// An empty gesture means "wait": building on one leaves it empty.
class Gesture {
 public:
  Gesture() = default;
  explicit operator bool() const { return press_.has_value(); }

  // Moves the finger in a straight line, at a child's pace.
  Gesture& to(engine::Vec2 finger);
  // Moves there and then scrubs in small circles: one move event for each of `moves`.
  Gesture& rub(engine::Vec2 finger, int moves = 270, float radius = 6);
  // Keeps the finger still.
  Gesture& hold(engine::Seconds time);
  // Lifts early once `done` holds. It is asked only while the scene is still running.
  Gesture& until(std::function<bool()> done);

  // What was grabbed, for the screenshots' names.
  const std::string& subject() const { return subject_; }
  engine::Vec2 press() const { return press_.value(); }
  // Where the finger is at each following step.
  const std::vector<engine::Vec2>& path() const { return path_; }
  bool isDone() const { return done_ && done_(); }

 private:
  friend class Sight;
  Gesture(std::string subject, engine::Vec2 press) : subject_(std::move(subject)), press_(press) {}

  engine::Vec2 last() const { return path_.empty() ? *press_ : path_.back(); }

  std::string subject_;
  std::optional<engine::Vec2> press_;
  std::vector<engine::Vec2> path_;
  std::function<bool()> done_;
};

}  // namespace sparkle::test
