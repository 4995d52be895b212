// A rig for tests of any scene that is made of cleaning stages, at the design size.
#pragma once

#include <gtest/gtest.h>

#include "scenes/mechanics/cleaning/carry_stage.h"
#include "scenes/mechanics/cleaning/tool_stage.h"
#include "support/driver.h"

namespace sparkle::test {

using namespace cleaning;

class Cleaning : public testing::Test {
 protected:
  CleaningScene& scene() const { return dynamic_cast<CleaningScene&>(rig.scene()); }
  template <typename Kind>
  Kind& stage() const {
    return dynamic_cast<Kind&>(scene().stage());
  }
  Sprite& hand() const { return scene().hand.sprite(); }
  bool isScrubbing() const { return !rig.audio.looping.empty(); }

  // Until the tool of the stage has arrived.
  void playToTool(SceneId room, ToolCodes codes) {
    playTo(rig, room, codes.stage);
    ASSERT_TRUE(rig.waitUntil([&] { return hand().isVisible(); }));
  }
  void takeTool() { rig.press(stage<ToolStage>().tool().position()); }
  // Brings the held tool's tip to `point` with so many moves.
  void workAt(Vec2 point, int moves = 1) {
    for (int i = 0; i < moves; ++i) {
      wobble = -wobble;
      rig.move(point - stage<ToolStage>().tip().offset + Vec2{wobble, 0});
    }
  }

  const Item& piece(std::size_t index) const { return stage<CarryStage>().pieces()[index]; }
  void carry(std::size_t index, Vec2 finger) { rig.carry(piece(index).sprite.position(), finger); }

  // The numbers of the items whose markers can be seen.
  static std::vector<int> marked(const Items& items) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const Sprite& hint = items[i].ItemHint;
      if (hint.isVisible() && hint.opacity() > 1) numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
  }

  std::vector<Vec2> starsOf(std::string_view plist) const {
    std::vector<Vec2> points;
    scene().visitAll([&](const Node& node) {
      const auto* emitter = dynamic_cast<const Emitter*>(&node);
      if (emitter && emitter->file() == plist) points.push_back(emitter->position());
    });
    return points;
  }

  // Waits for `event`, which is due after `time`, give or take the steps that hand-overs cost.
  testing::AssertionResult comesAfter(Seconds time, const std::function<bool()>& event) {
    Seconds waited{};
    for (; !event() && waited < time + 1s; waited += kStep) rig.step();
    if (std::chrono::abs(waited - time) < 2.5 * kStep) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it took " << waited.count() << " s";
  }
  std::function<bool()> heard(std::string_view sound) {
    return
        [this, sound, before = rig.timesPlayed(sound)] { return rig.timesPlayed(sound) > before; };
  }
  const std::function<bool()> inputIsOn = [this] { return scene().takesTouches(); };
  const std::function<bool()> handShows = [this] { return hand().isVisible(); };

  Rig rig;
  float wobble = 1;
};

using Numbers = std::vector<int>;
using Points = std::vector<Vec2>;

}  // namespace sparkle::test
