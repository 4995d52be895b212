// Three cut wires, joined one after the other by dragging one red end onto its partner.
#pragma once

#include <array>
#include <cstddef>
#include <deque>

#include "scenes/mechanics/repair/repair_frame.h"

namespace sparkle::repair {

struct WirePair {
  // The pair's step, which is also the DragTarget of its left end.
  int stage;
  int rightCode;
};

// The defaults are a lamp's.
struct Wiring {
  std::array<WirePair, 3> pairs{{{10, 100}, {11, 1111}, {22, 222}}};
  // Written with the last join, and presented `closingPause` after its celebration.
  int closingStep = 33;
  Seconds closingPause = 1s;
  // Of the whole wires. The cut ones lie one above and the ends three.
  int z = 33;
  // How much further right the right halves lie.
  float rightShift = 0;
};

class WirePairing {
 public:
  explicit WirePairing(RepairFrame& frame, const Wiring& wiring = {});

  // Shows the cut wires and begins the first pair's step. It goes on by itself to the closing step.
  void open();
  void close();

 private:
  class EndJob;

  struct Wire {
    Sprite& BrokenWireLeft;
    Sprite& BrokenWireRight;
    Sprite& ConnectedWire;
    std::array<Sprite*, 2> WireEndDots;
  };

  void offer(std::size_t pair);
  void join(std::size_t pair);

  RepairFrame& frame_;
  Wiring wiring_;
  std::deque<Wire> wires_;
};

}  // namespace sparkle::repair
