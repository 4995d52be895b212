/*
 * Builds actions as closures that are played with a time and told by isLast when to finish. The
 * simple ones turn that time into a share of the way and set a property, while the combinators
 * rework the Moment and pass it on to their members. State such as the start value or the current
 * member lives in the closure, so a repeat needs an unstarted copy. The stopped flag travels by
 * reference, which lets a combinator see at once that a callback has stopped it.
 */
#include "engine/action.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/sprite.h"

namespace engine {
namespace {

using Moment = Action::Moment;

// Sixty steps of 1/60 s add up to a hair less than a second.
constexpr double kRoundingSlack = 1e-6;
constexpr float kBackOvershoot = 1.70158f;

// Exact at both ends.
float mix(float from, float to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}
Vec2 mix(Vec2 from, Vec2 to, float share) {
  return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}

float shareOf(const Moment& now, double duration) {
  // The last moment counts as the full share whatever its time, and a duration of 0 never reaches
  // the division. An eased time may give a share below 0 or above 1, which mix extrapolates.
  return now.isLast || duration <= 0 ? 1 : static_cast<float>(now.time / duration);
}

// Reads a property when it begins, and hands `apply` that value and the share of the way gone.
template <typename Value, typename Apply>
Action tween(Seconds duration, Value (Node::*read)() const, Apply apply) {
  return {duration, [=, from = std::optional<Value>()](const Moment& now) mutable {
            // The start value is read at the first play, not at creation, so a tween later in a
            // sequence starts from where the earlier ones left the node.
            if (!from) from = (now.node.*read)();
            apply(now.node, *from, shareOf(now, duration.count()));
          }};
}

Action instant(std::function<void(Node&)> effect) {
  return {Seconds{}, [effect = std::move(effect)](const Moment& now) { effect(now.node); }};
}

Action ease(Action inner, float (*curve)(float)) {
  const double duration = inner.duration();
  return {
      Seconds{duration}, [=, inner = std::move(inner)](const Moment& now) mutable {
        // The inner action is merely told a bent time. Halfway through a 2 s easeBackOut the curve
        // gives about 1.088, so the inner action plays at about 2.18 s and goes past its target.
        inner.play({now.node, curve(shareOf(now, duration)) * duration, now.isLast, now.stopped});
      }};
}

float backIn(float share, float overshoot) {
  return share * share * ((overshoot + 1) * share - overshoot);
}

}  // namespace

bool Action::isOverAt(double time) const { return time + kRoundingSlack >= duration_; }

Action delay(Seconds duration) {
  return {duration, [](const Moment&) {}};
}

Action moveTo(Seconds duration, Vec2 target) { return jumpTo(duration, target, 0); }

Action jumpTo(Seconds duration, Vec2 target, float height) {
  return tween(duration, &Node::position, [=](Node& node, Vec2 from, float share) {
    // The added term is 0 at both ends and peaks halfway: with a height of 50, a share of 0.25
    // adds 37.5 and 0.5 adds 50. A height of 0 leaves the straight line that moveTo wants.
    node.setPosition(mix(from, target, share) + Vec2{0, height * 4 * share * (1 - share)});
  });
}

Action scaleTo(Seconds duration, Scale target) {
  return tween(duration, &Node::scale, [=](Node& node, Scale from, float share) {
    node.setScale({mix(from.x, target.x, share), mix(from.y, target.y, share)});
  });
}

Action turnTo(Seconds duration, float degrees) {
  return tween(duration, &Node::rotation, [=](Node& node, float from, float share) {
    node.setRotation(mix(from, degrees, share));
  });
}

Action turnBy(Seconds duration, float degrees) {
  return tween(duration, &Node::rotation, [=](Node& node, float from, float share) {
    node.setRotation(from + degrees * share);
  });
}

Action fadeTo(Seconds duration, int opacity) {
  return tween(duration, &Node::opacity, [=](Node& node, int from, float share) {
    const float value = mix(static_cast<float>(from), static_cast<float>(opacity), share);
    node.setOpacity(static_cast<int>(std::lround(value)));
  });
}

Action animate(Seconds perFrame, std::vector<std::string> pictures) {
  std::vector<Action> frames;
  for (std::string& picture : pictures) {
    frames.push_back(instant([picture = std::move(picture)](Node& node) {
      dynamic_cast<Sprite&>(node).setPicture(picture);
    }));
    frames.push_back(delay(perFrame));
  }
  return sequence(std::move(frames));
}

Action call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action appear() { return instant(&Node::show); }
Action vanish() { return instant(&Node::hide); }
Action removeSelf() { return instant(&Node::removeFromParent); }

Action flipX(bool flipped) {
  return instant([=](Node& node) { dynamic_cast<Sprite&>(node).setFlipX(flipped); });
}

Action sequence(std::vector<Action> members) {
  double total = 0;
  for (const Action& member : members) total += member.duration();
  return {Seconds{total}, [members = std::move(members), current = std::size_t{0},
                           begunAt = 0.0](const Moment& now) mutable {
            while (current < members.size() && !now.stopped) {
              Action& member = members[current];
              // Time left over goes to the next member in the same step: if a 0.025 s delay ends
              // at 0.033, the next member starts at about 0.008. The floor at 0 is for easings
              // that give a negative time.
              const double time = std::max(0.0, now.time - begunAt);
              // A last moment plays every remaining member to its end, unless one of them stops
              // the action, so that callbacks still run and targets are reached.
              const bool isOver = now.isLast || member.isOverAt(time);
              member.play({now.node, isOver ? member.duration() : time, isOver, now.stopped});
              if (!isOver) return;
              begunAt += member.duration();
              ++current;
            }
          }};
}

Action together(std::vector<Action> members) {
  double longest = 0;
  for (const Action& member : members) longest = std::max(longest, member.duration());
  std::vector<bool> ended(members.size());
  return {Seconds{longest}, [=, members = std::move(members)](const Moment& now) mutable {
            for (std::size_t i = 0; i < members.size() && !now.stopped; ++i) {
              // Without this, a short member would set its property again on each step after its
              // end.
              if (ended[i]) continue;
              // A member of full length follows an easing's overshoot instead of ending at it.
              const bool isShort = members[i].duration() < longest;
              ended[i] = now.isLast || (isShort && members[i].isOverAt(now.time));
              members[i].play({now.node, now.time, ended[i], now.stopped});
            }
          }};
}

Action forever(Action pass) {
  return {Seconds{std::numeric_limits<double>::infinity()},
          [fresh = pass, pass, begunAt = 0.0](const Moment& now) mutable {
            while (!now.stopped) {
              const double time = std::max(0.0, now.time - begunAt);
              const bool isOver = pass.isOverAt(time);
              pass.play({now.node, isOver ? pass.duration() : time, isOver, now.stopped});
              if (!isOver) return;
              begunAt += pass.duration();
              // The finished pass has used up its captured state, so a copy of the unstarted one
              // takes its place.
              pass = fresh;
              // begunAt does not move for a duration of 0, so going round again would not leave
              // the loop.
              if (pass.duration() == 0) return;  // An instant pass runs once a step.
            }
          }};
}

Action easeBackOut(Action inner) {
  return ease(std::move(inner), [](float share) { return 1 - backIn(1 - share, kBackOvershoot); });
}

Action easeBackInOut(Action inner) {
  return ease(std::move(inner), [](float share) {
    constexpr float kOvershoot = kBackOvershoot * 1.525f;  // Keeps each half's swing at a tenth.
    // Each half runs backIn at double speed and half size: a share of 0.25 gives about -0.1 and
    // 0.75 about 1.1.
    return share < 0.5f ? backIn(2 * share, kOvershoot) / 2
                        : 1 - backIn(2 - 2 * share, kOvershoot) / 2;
  });
}

}  // namespace engine
