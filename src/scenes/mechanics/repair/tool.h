// A tool or a piece that the child takes from the panel: how it waits, how it is held, and the job
// of carrying it about.
#pragma once

#include <optional>
#include <string>

#include "scenes/mechanics/repair/repair_frame.h"
#include "scenes/mechanics/repair/tool_panel_slide.h"

namespace sparkle::repair {

// The opacity of a tool that waits for its turn or is used up, in the puzzles that dim it.
inline constexpr int kOutOfPlay = 150;

// The working end, where the FingerProbe goes.
struct Tip {
  Vec2 offset{};  // From the finger.
  float scale = 1;
  bool hasSuds = false;
};

// What changes while a tool is held.
struct Grip {
  std::string_view picture{};
  std::optional<float> scale{};
  std::optional<int> z{};
  std::optional<Vec2> anchor{};
  Vec2 offset{};  // From the finger.
  // Without a tip, the tool's own box does the work.
  std::optional<Tip> tip{};
};

struct Pulse {
  float first = 0.7f;
  float second = 0.6f;
  Seconds each = 0.2s;
};

struct ToolSpec {
  // The tool in its slot.
  Prop panel;
  Vec2 parking = kOffToTheRight;
  Grip grip{};
  Pulse pulse{};
  // A sprite of its own that is carried in the tool's place, at the point where it rests meanwhile.
  std::optional<Prop> inUse{};
  // Whether the panel's sprite stays in sight while that one is out.
  bool staysInPanel = false;
  // Where these differ from `panel` once the tool has been let go.
  std::optional<Place> returnsTo{};
  std::optional<int> returnZ{};
};

class Tool : public PanelItem {
 public:
  Tool(RepairFrame& frame, const ToolSpec& design);
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;
  virtual ~Tool() = default;

  RepairFrame& frame;
  // May be changed between steps, for a tool that serves two tasks.
  Grip grip;

  // The sprite that follows the finger.
  Sprite& inHand() const { return *inHand_; }
  // Carries `item`, which rests hidden where it is now, instead of the tool itself.
  void carryInstead(Sprite& item);

  // ---- Waiting ----

  // It is this tool's turn: touches on, and it pulses.
  void ArmingStep();
  // Does nothing to a tool that is held.
  void IdlePulse();
  // It lights up in the panel, and `used` is dimmed.
  void takeOverFrom(Tool& used);
  // Ends its pulse or its slide.
  void keepStill();

  // ---- In the hand ----

  virtual void ToolPick();
  void follow(Vec2 finger);
  bool meets(const Node& target) const;
  // Where the finger puts the tip on the middle of `target`.
  Vec2 aimAt(const Node& target) const;
  // Told after each move whether it is working on something.
  virtual void work(bool /*isOnTarget*/) {}
  // Undoes the grip's picture, scale, z and anchor, and leaves it where it is.
  void dropGrip();
  // Back in the panel at once, and still.
  virtual void ReturnToPanel();

 private:
  struct AtRest {
    std::string picture;
    Vec2 position;
    Scale scale;
    int z;
    Vec2 anchor;
  };

  void noteRest(Vec2 position);
  void loadGrip();

  ToolSpec design_;
  Sprite* inHand_;
  AtRest rest_;
  // The grip's picture, loaded while the tool waits, so that the pick shows it at once.
  std::shared_ptr<const engine::Texture> gripPicture_;
};

// A job done with a tool in the hand. The tool follows the finger while the hint shows, and returns
// at the lift: to pulse again, or, if the work is done, to keep still as `done` is called.
class ToolJob : public Job {
 public:
  ToolJob(Tool& tool, int code, std::optional<Hint> hint, Callback done);

  void pick() final;
  void move(Vec2 finger) final;
  void lift() final;
  std::optional<Vec2> goal() const final;

 protected:
  // What the tool has to meet next; nothing once the work is done.
  virtual const Node* target() const = 0;
  virtual void picked() {}
  virtual void moved() = 0;
  virtual void lifted() {}

  Tool& tool_;
  RepairFrame& frame_;

 private:
  std::optional<Hint> hint_;
  Callback done_;
};

}  // namespace sparkle::repair
