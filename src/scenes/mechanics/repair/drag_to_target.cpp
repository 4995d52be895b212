/*
 * Runs a carry as a job: each move tests the tool against the target, and meeting it ends the
 * hold, sets the tool down and calls `arrived`. handOut() builds on this by putting its own work
 * on the thumb and the mark in front of the caller's callbacks.
 */
#include "scenes/mechanics/repair/drag_to_target.h"

#include <utility>

namespace sparkle::repair {
namespace {

class DragJob final : public ToolJob {
 public:
  DragJob(Tool& tool, Drag drag)
      : ToolJob(tool, drag.code, drag.hint, nullptr), drag_(std::move(drag)) {}

  bool isOpen() const override { return !isOver_ && ToolJob::isOpen(); }

 private:
  const Node* target() const override { return isOver_ ? nullptr : drag_.target; }

  void picked() override {
    if (drag_.picked) drag_.picked();
  }

  void moved() override {
    if (!tool_.meets(*drag_.target)) return;
    isOver_ = !drag_.canBeTakenAgain;
    // The hold ends before `arrived` runs. The finger's later lift then finds nothing held, so no
    // miss follows an arrival.
    frame_.release();
    frame_.hand.hide();
    if (drag_.restsAt) tool_.inHand().setPosition(frame_.scene.at(*drag_.restsAt));
    if (drag_.arrived) drag_.arrived();
  }

  void lifted() override {
    if (!drag_.pulsesAfterMiss) tool_.keepStill();
    if (drag_.missed) drag_.missed();
  }

  Drag drag_;
  bool isOver_ = false;
};

// `first`, then the caller's own callback if there is one.
Callback before(Callback theirs, Callback first) {
  return [theirs = std::move(theirs), first = std::move(first)] {
    first();
    if (theirs) theirs();
  };
}

}  // namespace

void DragToTarget(Tool& tool, Drag drag) {
  tool.frame.offer(std::make_unique<DragJob>(tool, std::move(drag)));
}

void handOut(Tool& thumb, const Handout& handout, Drag drag) {
  thumb.carryInstead(*handout.item);
  drag.target = handout.mark;
  drag.restsAt = handout.restsAt;
  drag.picked = before(drag.picked, [&thumb, handout] {
    thumb.sprite().setPicture(handout.thumbWithout);
    handout.mark->show();
  });
  // The picture is read now, before a pick can change it, so a miss gives the thumb back what it
  // showed at this call.
  drag.missed = before(drag.missed, [&thumb, handout, thumbWith = thumb.sprite().picture()] {
    thumb.sprite().setPicture(thumbWith);
    handout.mark->hide();
  });
  drag.arrived = before(drag.arrived, [&thumb, handout] {
    thumb.dropGrip();
    handout.mark->hide();
  });
  DragToTarget(thumb, std::move(drag));
}

}  // namespace sparkle::repair
