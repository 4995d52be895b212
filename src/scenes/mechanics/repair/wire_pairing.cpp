/*
 * Lets the player join three cut wires in turn. open() shows the cut halves and offers the first
 * pair as two EndJobs, so that either end can be dragged to the other. When they meet, join()
 * swaps the halves for the whole wire and, after a pause, offers the next pair; the last join
 * celebrates and moves the frame to the closing step. The delayed callbacks hold a pointer to the
 * WirePairing, so it must outlive them.
 */
#include "scenes/mechanics/repair/wire_pairing.h"

#include <utility>

namespace sparkle::repair {
namespace {

struct WirePart {
  std::string_view picture;
  Uniform at;
};

struct WireLayout {
  WirePart left, right, whole;
  Uniform leftEnd, rightEnd;
};

// In the order in which they are joined. The first and the last cross each other.
constexpr std::array<WireLayout, 3> kWires{{
    {.left = {"LBroken_1.png", {306, 356}},
     .right = {"RBroken_3.png", {784, 280}},
     .whole = {"Connected_3.png", {552, 312}},
     .leftEnd = {500, 418},
     .rightEnd = {610, 192}},
    {.left = {"LBroken_2.png", {304, 322}},
     .right = {"RBroken_2.png", {788, 340}},
     .whole = {"Connected_2.png", {556, 324}},
     .leftEnd = {504, 346},
     .rightEnd = {604, 268}},
    {.left = {"LBroken_3.png", {298, 284}},
     .right = {"RBroken_1.png", {800, 372}},
     .whole = {"Connected_1.png", {536, 286}},
     .leftEnd = {504, 274},
     .rightEnd = {596, 368}},
}};

}  // namespace

// The hold outlasts the join: the hidden end follows the finger until it lifts.
class WirePairing::EndJob final : public Job {
 public:
  EndJob(Sprite& end, const Sprite& partner, int code, Callback joined)
      : Job(end, code),
        end_(end),
        partner_(partner),
        home_(end.position()),
        joined_(std::move(joined)) {}

  void pick() override {}

  void move(Vec2 finger) override {
    end_.setPosition(finger);
    // join() hides both ends, so the visibility test keeps later moves of the same hold from
    // joining the pair again.
    if (partner_.isVisible() && end_.meets(partner_)) joined_();
  }

  void lift() override { end_.setPosition(home_); }

  std::optional<Vec2> goal() const override {
    // Once the pair is joined there is no goal left to point at.
    return partner_.isVisible() ? std::optional(partner_.position()) : std::nullopt;
  }

 private:
  Sprite& end_;
  const Sprite& partner_;
  Vec2 home_;
  Callback joined_;
};

WirePairing::WirePairing(RepairFrame& frame, const Wiring& wiring)
    : frame_(frame), wiring_(wiring) {
  // Parts start hidden. With the default z of 33 a whole wire lies at 33, its halves at 34 and its
  // ends at 36.
  const auto add = [&](const WirePart& part, float shift, float scale, int above) -> Sprite& {
    return frame.scene.add({.picture = part.picture,
                            .at = Place{part.at} + Vec2{shift, 0},
                            .scale = scale,
                            .z = wiring.z + above,
                            .visible = false});
  };
  // Where they cross, the first lies on top.
  for (auto each = kWires.rbegin(); each != kWires.rend(); ++each) {
    const WireLayout& wire = *each;
    // The loop runs from the last wire to the first, and pushing to the front restores the order
    // of kWires, so index 0 is the pair joined first.
    wires_.push_front({add(wire.left, 0, 0.5f, 1),
                       add(wire.right, wiring.rightShift, 0.5f, 1),
                       add(wire.whole, 0, 0.5f, 0),
                       {&add({"RedDot.png", wire.leftEnd}, 0, 1, 3),
                        &add({"RedDot.png", wire.rightEnd}, wiring.rightShift, 1, 3)}});
  }
}

void WirePairing::open() {
  for (const Wire& wire : wires_) {
    wire.BrokenWireLeft.show();
    wire.BrokenWireRight.show();
  }
  frame_.enter(wiring_.pairs.front().stage);
  offer(0);
}

void WirePairing::close() {
  // By the time the three joins are done the halves have faded out and the ends are hidden, so
  // just the whole wires remain to be taken away.
  for (const Wire& wire : wires_) wire.ConnectedWire.hide();
}

void WirePairing::offer(std::size_t pair) {
  const auto [left, right] = wires_[pair].WireEndDots;
  const Callback joined = [this, pair] { join(pair); };
  frame_.scene.TouchEnable(true);
  left->show();
  right->show();
  frame_.offer(std::make_unique<EndJob>(*left, *right, wiring_.pairs[pair].stage, joined));
  frame_.offer(std::make_unique<EndJob>(*right, *left, wiring_.pairs[pair].rightCode, joined));
}

void WirePairing::join(std::size_t pair) {
  const Wire& wire = wires_[pair];
  for (Sprite* end : wire.WireEndDots) end->hide();
  wire.BrokenWireLeft.run(fadeTo(0.5s, 0));
  wire.BrokenWireRight.run(fadeTo(0.5s, 0));
  // Made transparent before it is shown, so that it does not flash up; it then fades in between
  // 0.1 and 0.5 seconds, while the halves fade out.
  wire.ConnectedWire.setOpacity(0);
  wire.ConnectedWire.show();
  wire.ConnectedWire.run(delay(0.1s), fadeTo(0.4s, kOpaque));

  if (const std::size_t next = pair + 1; next < wires_.size()) {
    frame_.enter(wiring_.pairs[next].stage);
    // The step changes at once, but the new ends appear half a second after the cross-fade is
    // over.
    frame_.scene.after(1s, [this, next] { offer(next); });
  } else {
    frame_.scene.after(0.5s, [this] { frame_.scene.LevelComplete(); });
    // With the default pause this falls 1.5 seconds after the join, one second after the
    // celebration.
    frame_.advance(wiring_.closingStep, 0.5s + wiring_.closingPause);
  }
}

}  // namespace sparkle::repair
