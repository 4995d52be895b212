// One piece of background music and any number of effects over it.
#pragma once

#include <string_view>

namespace engine {

// Names one playing of an effect. Never 0 and never used twice, so a stale id stops nothing.
using EffectId = unsigned;

enum class Playback { kOnce, kLooped };

// A missing or broken sound is reported once, by name, to the log.
class Audio {
 public:
  virtual ~Audio() = default;

  virtual EffectId playEffect(std::string_view name, Playback playback) = 0;
  virtual void stopEffect(EffectId id) = 0;
  virtual void stopAllEffects() = 0;

  virtual void playMusic(std::string_view name, Playback playback) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
