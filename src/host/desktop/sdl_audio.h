// Music and effects on SDL's mixer.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/ports/audio.h"
#include "engine/ports/log.h"
#include "host/desktop/sdl.h"

namespace host {

// Without a sound device it warns once, and then does nothing.
class SdlAudio final : public engine::Audio {
 public:
  SdlAudio(std::filesystem::path directory, engine::Log& log);
  ~SdlAudio() override;

  engine::EffectId playEffect(std::string_view name, engine::Playback playback) override;
  void stopEffect(engine::EffectId id) override;
  void stopAllEffects() override;

  void playMusic(std::string_view name, engine::Playback playback) override;
  void pauseMusic() override;
  void resumeMusic() override;
  bool isMusicPlaying() const override;
  void setMusicVolume(float volume) override;

  // Holds all sound while the game is in the background. Music that the game paused stays paused.
  void suspend();
  void wake();

 private:
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  // Both are empty if the file is missing or broken. `loop` is a stretch of `whole`'s samples.
  struct Effect {
    Chunk whole;
    Chunk loop;
  };

  static constexpr int kVoices = 32;

  const Effect& effect(std::string_view name);
  void reportOnce(std::string_view name);

  std::filesystem::path directory_;
  engine::Log& log_;
  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_ = false;

  std::map<std::string, Effect, std::less<>> effects_;
  std::array<engine::EffectId, kVoices> lastPlayedOn_{};
  engine::EffectId lastId_ = 0;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  bool musicSuspended_ = false;
  std::set<std::string> reported_;
};

}  // namespace host
