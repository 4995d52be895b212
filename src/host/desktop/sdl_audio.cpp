#include "host/desktop/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/desktop/seamless_loop.h"

namespace host {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
// The mixer only adds, and a quick player is praised by two or three voices at once: 3 dB to spare.
constexpr int kFullVolume = MIX_MAX_VOLUME * 7 / 10;

int repeats(engine::Playback playback) { return playback == engine::Playback::kLooped ? -1 : 0; }

Mix_Chunk* loopOf(const Mix_Chunk& whole) {
  const auto samples = seamlessLoop(
      {reinterpret_cast<std::int16_t*>(whole.abuf), whole.alen / sizeof(std::int16_t)});
  return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples.data()),
                           static_cast<Uint32>(samples.size_bytes()));
}

// Discards what is written to the standard error while it lives.
class Hush {
 public:
  Hush() : saved_(dup(STDERR_FILENO)) { replaceStandardError(open("/dev/null", O_WRONLY)); }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() { replaceStandardError(saved_); }

 private:
  static void replaceStandardError(int file) {
    if (file < 0) return;
    dup2(file, STDERR_FILENO);
    close(file);
  }

  int saved_;
};

bool openDevice() {
  // Where there is no card, the sound library prints a page of its own troubles.
  const Hush hush;
  // No change of format is allowed: at the files' own rate a first playing needs no resampling.
  return Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) == 0;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path directory, engine::Log& log)
    : directory_(std::move(directory)), log_(log) {
  open_ = subsystem_.isRunning() && openDevice();
  if (open_) {
    Mix_AllocateChannels(kVoices);
    Mix_Volume(kAllVoices, kFullVolume);
    Mix_VolumeMusic(kFullVolume);
  } else {
    log_.error(SdlError("no sound device; playing in silence").what());
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  stopAllEffects();
  effects_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

const SdlAudio::Effect& SdlAudio::effect(std::string_view name) {
  if (const auto found = effects_.find(name); found != effects_.end()) return found->second;
  Effect& loaded = effects_[std::string(name)];
  loaded.whole.reset(Mix_LoadWAV((directory_ / name).c_str()));
  if (loaded.whole) {
    loaded.loop.reset(loopOf(*loaded.whole));
  } else {
    reportOnce(name);
  }
  return loaded;
}

engine::EffectId SdlAudio::playEffect(std::string_view name, engine::Playback playback) {
  const engine::EffectId id = ++lastId_;
  if (!open_) return id;
  const auto& [whole, loop] = effect(name);
  Mix_Chunk* chunk = (playback == engine::Playback::kLooped ? loop : whole).get();
  const int voice = chunk ? Mix_PlayChannel(kAnyVoice, chunk, repeats(playback)) : -1;
  if (voice >= 0) lastPlayedOn_.at(voice) = id;
  return id;
}

void SdlAudio::stopEffect(engine::EffectId id) {
  const auto voice = std::ranges::find(lastPlayedOn_, id);
  if (open_ && voice != lastPlayedOn_.end()) {
    Mix_HaltChannel(static_cast<int>(voice - lastPlayedOn_.begin()));
  }
}

void SdlAudio::stopAllEffects() {
  if (open_) Mix_HaltChannel(kAllVoices);
}

void SdlAudio::playMusic(std::string_view name, engine::Playback playback) {
  if (!open_) return;
  music_.reset(Mix_LoadMUS((directory_ / name).c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), repeats(playback)) != 0) reportOnce(name);
}

void SdlAudio::pauseMusic() {
  if (music_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
  if (music_) Mix_ResumeMusic();
}

bool SdlAudio::isMusicPlaying() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(static_cast<int>(std::lround(volume * kFullVolume)));
}

void SdlAudio::suspend() {
  if (!open_) return;
  Mix_Pause(kAllVoices);
  musicSuspended_ = musicSuspended_ || isMusicPlaying();
  pauseMusic();
}

void SdlAudio::wake() {
  if (!open_) return;
  Mix_Resume(kAllVoices);
  if (std::exchange(musicSuspended_, false)) resumeMusic();
}

void SdlAudio::reportOnce(std::string_view name) {
  if (reported_.emplace(name).second) log_.error("missing or broken asset: " + std::string(name));
}

}  // namespace host
