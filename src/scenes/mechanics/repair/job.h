// One thing that the child may do at a step: tap something, or take it and carry it somewhere.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "scenes/kit/scene_base.h"

namespace sparkle::repair {

using Callback = std::function<void()>;

inline constexpr std::string_view kSilent;

class Job {
 public:
  // A job with a `code` is held, under that DragTarget, until the finger lifts.
  explicit Job(const Node& handle, int code = kNothingHeld, std::string_view sound = kPickClick)
      : handle(handle), code(code), sound(sound) {}
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;
  virtual ~Job() = default;

  virtual bool isOpen() const { return handle.isVisible(); }
  virtual void pick() = 0;
  virtual void move(Vec2 /*finger*/) {}
  virtual void lift() {}
  // Where the finger has to be for the work to get on; nowhere once only the lift is left.
  virtual std::optional<Vec2> goal() const { return std::nullopt; }
  // How many moves it takes there.
  virtual int hitsToGo() const { return 1; }

  // What the child touches, and how that sounds.
  const Node& handle;
  const int code;
  const std::string_view sound;
};

}  // namespace sparkle::repair
