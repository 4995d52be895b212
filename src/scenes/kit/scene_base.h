// What every activity has in common: the settings menu and the exit popup, switching input, praise,
// particles, the progress meter, celebrations, and the balloon ending with its record.
//
// An activity builds its content in its constructor, presents its first stage in start(), and
// answers the finger in pick(), touchMoved() and touchEnded().
#pragma once

#include <optional>
#include <string_view>

#include "scenes/kit/balloons.h"
#include "scenes/kit/scene_traits.h"

namespace sparkle {

// The kit's own values of SceneStage.
inline constexpr int BalloonState = 987;
inline constexpr int LevelDoneState = 98700;

inline constexpr int kNothingHeld = 0;

class SceneBase : public Screen {
 public:
  SceneBase(Game& game, const SceneTraits& traits);
  void finishSetUp() final;

  int SceneStage = 0;
  // The code of what the finger holds.
  int DragTarget = kNothingHeld;
  ProgressMeter meter;

  // ---- Input ----

  // Switches touches and the back key together. Events that come while they are off are lost.
  void TouchEnable(bool on);
  bool takesTouches() const final { return TouchListener && !menu_->isSliding(); }
  bool takesKeys() const final;
  bool PopupOpen() const { return popup_->isOpen(); }
  const SettingsMenu& menu() const { return *menu_; }

  // ---- Rewards ----

  // The next voice of the praise cycle.
  void RandomSound();
  // Particles at a point of the scene, for 3 s.
  void CallPartical(Vec2 point, std::string_view plist);
  // The celebration of a finished stage, from the next step on. It changes no stage.
  void LevelComplete();

  // Steps for sequences.
  Action touches(bool on);
  Action praise();
  Action particles(Vec2 point, std::string_view plist);
  Action cheer();
  // The sparkle sound, then confetti over the screen.
  Action confetti();

  // ---- The end of the level ----

  // Switches input on and sends the balloons up. The kit does the rest.
  void CallBaloon();
  // Stores "Unlock_N" = 100 + N.
  void recordLevel();
  // Records the level, if the scene has one, and fades to the scene that follows.
  void NextLevel();
  const std::optional<Balloons>& balloons() const { return balloons_; }

 protected:
  // The scene's own start, once the kit has added its parts: the first stage and its presentation.
  virtual void start() = 0;
  // The scene's pick rules on TouchPoint. Not asked for a tap on the menu or under the popup.
  virtual void pick() = 0;

 private:
  void TouchOnSprite() final;
  void keyReleased(int keyCode) final;
  void willLeave() final;
  void BalloonPop();
  void AlertOpen();
  void resumeInput();
  void logMarker(std::string_view marker) const;

  const SceneTraits traits_;
  int PraiseIndex;
  bool TouchListener = true;
  bool keypadOn_ = false;
  // Built after the scene's content, because nodes of equal z draw in order of arrival.
  std::optional<Balloons> balloons_;
  std::optional<SettingsMenu> menu_;
  std::optional<ExitPopup> popup_;
};

}  // namespace sparkle
