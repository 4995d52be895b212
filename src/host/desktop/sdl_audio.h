// Music and effects on SDL's mixer.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/ports/audio.h"
#include "engine/ports/log.h"
#include "host/desktop/sdl.h"

namespace host {

// Without a sound device it warns once, and then does nothing.
//
// An effect is decoded the first time it is played, on a thread of its own, and starts when it is
// ready: a few milliseconds late, which nobody hears, where decoding on the drawing thread would
// cost a frame. A sound that cannot be decoded is reported by the next call that plays something,
// or at the end, since only the thread that plays may write to the log.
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
  // An effect played in between, or decoded in between, starts on waking.
  void suspend();
  void wake();

  // Returns once every effect played so far is decoded and has started, unless it was stopped or
  // is held by `suspend`. For tests, which cannot otherwise tell when a first playing begins.
  void awaitDecoding();

 private:
  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  // Both are empty if the file is missing or broken. `loop` is a stretch of `whole`'s samples,
  // which lie in `samples` where they were decoded without the mixer.
  struct Effect {
    std::vector<std::int16_t> samples;
    Chunk whole;
    Chunk loop;
  };

  // A playing that waits for its effect to be decoded, or for the game to wake.
  struct Waiting {
    engine::EffectId id;
    std::string name;
    engine::Playback playback;
  };

  static constexpr int kVoices = 32;

  void decodeWhatIsWaiting(const std::stop_token& stop);
  Effect decode(std::string_view name) const;
  // These three are called with `mutex_` held.
  std::deque<Waiting>::iterator firstUndecoded();
  void startWhatIsDecoded();
  void start(const Effect& effect, engine::Playback playback, engine::EffectId id);

  void reportUndecodable();
  void reportOnce(std::string_view name);

  std::filesystem::path directory_;
  engine::Log& log_;
  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_ = false;

  engine::EffectId lastId_ = 0;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  bool musicSuspended_ = false;
  std::set<std::string> reported_;

  // The decoder and the thread that plays share these. Nothing takes this lock while it holds the
  // mixer's.
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::map<std::string, Effect, std::less<>> effects_;
  std::array<engine::EffectId, kVoices> lastPlayedOn_{};
  std::deque<Waiting> waiting_;
  bool suspended_ = false;
  // Not yet reported, which only the thread that plays may do.
  std::vector<std::string> undecodable_;
  std::jthread decoder_;
};

}  // namespace host
