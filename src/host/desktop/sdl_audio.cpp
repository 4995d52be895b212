#include "host/desktop/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "host/desktop/mp3_file.h"
#include "host/desktop/seamless_loop.h"

namespace host {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kAnyVoice = -1;
constexpr int kAllVoices = -1;
// The mixer only adds, and a quick player is praised by two or three voices at once: 3 dB to spare.
constexpr int kFullVolume = MIX_MAX_VOLUME * 7 / 10;

int repeats(engine::Playback playback) { return playback == engine::Playback::kLooped ? -1 : 0; }

Mix_Chunk* loopOf(const Mix_Chunk& whole, bool withoutPadding) {
  const auto samples =
      seamlessLoop({reinterpret_cast<std::int16_t*>(whole.abuf), whole.alen / sizeof(std::int16_t)},
                   withoutPadding);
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
    // The mixer sets up each kind of decoder when it is first used, which could then be on both
    // threads at once.
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    decoder_ = std::jthread([this](const std::stop_token& stop) {
      decodeWhatIsWaiting(stop);
      // What SDL keeps for a thread, such as its last error, it frees by itself only for its own.
      SDL_TLSCleanup();
    });
  } else {
    log_.error(SdlError("no sound device; playing in silence").what());
  }
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  stopAllEffects();
  // A decoding under way ends first.
  decoder_.request_stop();
  decoder_.join();
  reportUndecodable();
  effects_.clear();
  music_.reset();
  Mix_CloseAudio();
  Mix_Quit();
}

engine::EffectId SdlAudio::playEffect(std::string_view name, engine::Playback playback) {
  const engine::EffectId id = ++lastId_;
  if (!open_) return id;
  reportUndecodable();
  const std::scoped_lock lock(mutex_);
  // Nothing waits for a decoded effect unless the game is suspended, so none is overtaken here.
  if (const auto effect = effects_.find(name); effect != effects_.end() && !suspended_) {
    start(effect->second, playback, id);
  } else {
    waiting_.push_back({id, std::string(name), playback});
    changed_.notify_all();
  }
  return id;
}

void SdlAudio::stopEffect(engine::EffectId id) {
  if (!open_) return;
  const std::scoped_lock lock(mutex_);
  std::erase_if(waiting_, [&](const Waiting& waiting) { return waiting.id == id; });
  const auto voice = std::ranges::find(lastPlayedOn_, id);
  if (voice != lastPlayedOn_.end()) {
    Mix_HaltChannel(static_cast<int>(voice - lastPlayedOn_.begin()));
  }
}

void SdlAudio::stopAllEffects() {
  if (!open_) return;
  const std::scoped_lock lock(mutex_);
  waiting_.clear();
  Mix_HaltChannel(kAllVoices);
}

void SdlAudio::awaitDecoding() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return firstUndecoded() == waiting_.end(); });
}

void SdlAudio::decodeWhatIsWaiting(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return firstUndecoded() != waiting_.end(); })) {
    const std::string name = firstUndecoded()->name;
    lock.unlock();
    Effect effect;
    // Left empty, whatever it threw, the effect is reported as broken, by the thread that plays.
    try {
      effect = decode(name);
    } catch (...) {
    }
    lock.lock();
    if (!effect.whole) undecodable_.push_back(name);
    effects_.emplace(name, std::move(effect));
    startWhatIsDecoded();
    changed_.notify_all();
  }
}

// The mixer holds its lock, and every voice with it, while it decodes: an MP3 of the device's own
// format, as the game's effects are, is decoded without it.
SdlAudio::Effect SdlAudio::decode(std::string_view name) const {
  std::ifstream file(directory_ / name, std::ios::binary);
  const std::string content{std::istreambuf_iterator<char>(file), {}};
  Effect effect;
  bool withoutPadding = false;
  if (auto mp3 = samplesFromMp3(content)) {
    effect.samples = std::move(mp3->samples);
    withoutPadding = mp3->withoutPadding;
    effect.whole.reset(
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(effect.samples.data()),
                          static_cast<Uint32>(effect.samples.size() * sizeof(std::int16_t))));
  } else {
    effect.whole.reset(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), 1));
  }
  if (effect.whole) effect.loop.reset(loopOf(*effect.whole, withoutPadding));
  return effect;
}

std::deque<SdlAudio::Waiting>::iterator SdlAudio::firstUndecoded() {
  return std::ranges::find_if(
      waiting_, [this](const Waiting& waiting) { return !effects_.contains(waiting.name); });
}

void SdlAudio::startWhatIsDecoded() {
  if (suspended_) return;
  std::erase_if(waiting_, [this](const Waiting& waiting) {
    const auto effect = effects_.find(waiting.name);
    if (effect == effects_.end()) return false;
    start(effect->second, waiting.playback, waiting.id);
    return true;
  });
}

void SdlAudio::start(const Effect& effect, engine::Playback playback, engine::EffectId id) {
  Mix_Chunk* chunk = (playback == engine::Playback::kLooped ? effect.loop : effect.whole).get();
  const int voice = chunk ? Mix_PlayChannel(kAnyVoice, chunk, repeats(playback)) : -1;
  if (voice >= 0) lastPlayedOn_.at(voice) = id;
}

void SdlAudio::playMusic(std::string_view name, engine::Playback playback) {
  if (!open_) return;
  reportUndecodable();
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
  {
    const std::scoped_lock lock(mutex_);
    suspended_ = true;
    Mix_Pause(kAllVoices);
  }
  musicSuspended_ = musicSuspended_ || isMusicPlaying();
  pauseMusic();
}

void SdlAudio::wake() {
  if (!open_) return;
  {
    const std::scoped_lock lock(mutex_);
    suspended_ = false;
    Mix_Resume(kAllVoices);
    startWhatIsDecoded();
  }
  if (std::exchange(musicSuspended_, false)) resumeMusic();
}

void SdlAudio::reportUndecodable() {
  std::vector<std::string> names;
  {
    const std::scoped_lock lock(mutex_);
    names.swap(undecodable_);
  }
  for (const std::string& name : names) reportOnce(name);
}

void SdlAudio::reportOnce(std::string_view name) {
  if (reported_.emplace(name).second) log_.error("missing or broken asset: " + std::string(name));
}

}  // namespace host
