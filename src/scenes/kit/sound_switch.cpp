/*
 * Keeps the stored music setting, the music and the button's picture in step: a tap inverts the
 * setting, starts or pauses the music to suit, and redraws the button.
 */
#include "scenes/kit/sound_switch.h"

#include "scenes/kit/motions.h"

namespace sparkle {
namespace {

constexpr std::string_view kOnPicture = "BT_On_Music.png";
constexpr std::string_view kOffPicture = "BT_Off_Music.png";

}  // namespace

SoundSwitch::SoundSwitch(Screen& screen, Place place, float bouncePeak)
    : SoundButton(screen.add({.picture = kOnPicture, .at = place, .z = 200})),
      screen_(screen),
      bouncePeak_(bouncePeak) {}

void SoundSwitch::SoundCheck() {
  SoundButton.setPicture(screen_.ports().settings.getBool(kSoundOnKey) ? kOnPicture : kOffPicture);
}

void SoundSwitch::tap() {
  const engine::Ports& ports = screen_.ports();
  SoundButton.run(buttonBounce(screen_, bouncePeak_));
  screen_.CallSound(kButtonClick);

  const bool switchOn = !ports.settings.getBool(kSoundOnKey);
  // Stored before SoundCheck runs, because that reads the setting back to choose the picture; the
  // other order would show the old state.
  ports.settings.setBool(kSoundOnKey, switchOn);
  ports.settings.flush();
  if (switchOn) {
    ports.audio.playMusic(kMusic, engine::Playback::kLooped);
    if (!ports.audio.isMusicPlaying()) ports.audio.resumeMusic();
  } else {
    ports.audio.pauseMusic();
  }
  SoundCheck();
  screen_.CallSound(kButtonClick);
}

}  // namespace sparkle
