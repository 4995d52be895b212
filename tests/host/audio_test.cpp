/*
 * Plays sound files through the mixer on SDL's dummy driver and checks which channels sound, what
 * is logged and what the decoder makes of a file. Effects are decoded on another thread, so the
 * first playing of a sound has to be awaited before channels are counted. The gated tests hold
 * that thread at a named pipe, which makes sure that the calls they test come before the decoding.
 * The last tests work on the samples alone and check where a loop is cut.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host/desktop/mp3_file.h"
#include "host/desktop/sdl_audio.h"
#include "host/desktop/seamless_loop.h"
#include "scratch_directory.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using enum engine::Playback;
using sparkle::test::assetDirectory;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kMusic = "MainBgSound.ogg";
constexpr std::string_view kScrub = "Mask.mp3";

// Counts over all channels. The mixer counts a paused channel as playing too, so a zero means that
// no effect was begun, not that one is on hold.
int effectsPlaying() { return Mix_Playing(-1); }

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // This iterator reads raw bytes and skips no white space. A file that cannot be opened gives an
  // empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

struct AudioTest : testing::Test {
  // Runs before the members of a derived fixture are built, so that its `SdlAudio` already finds
  // the driver chosen. It also undoes the choice of "none" made by an earlier test.
  AudioTest() { useDriver("dummy"); }
  static void useDriver(const char* name) {
    // The override priority makes the hint win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  sparkle::test::FakeLog log;
};

// A sound that holds the decoder until it is let through, and is then found empty. What is played
// after it is sure to be still waiting for its decoding.
struct GatedAudioTest : AudioTest {
  static constexpr std::string_view kGate = "gate.mp3";

  void SetUp() override {
    // `audio` looks in the scratch directory alone, so the real sound is linked in beside the
    // gate.
    std::filesystem::create_symlink(assetDirectory() / kScrub, directory.path / kScrub);
    // Whoever opens a named pipe for reading waits until someone opens it for writing, and then
    // reads until the last writer has closed it. This is what holds the decoder.
    mkfifo(gatePath().c_str(), S_IRUSR | S_IWUSR);
    // A decoder on the thread that plays would wait at the gate for ever: this lets it through
    // after a while, so that the test fails rather than hangs.
    std::jthread watchdog([this](const std::stop_token& stop) {
      // Nobody notifies this condition: the wait ends after ten seconds, or at once when the
      // thread is asked to stop. That happens at the end of `SetUp`, where the `jthread` goes out
      // of scope, so a good run loses no time here.
      std::mutex unused;
      std::unique_lock lock(unused);
      std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10),
                                             [] { return false; });
      for (int tries = 0; !stop.stop_requested() && tries < 1000; ++tries, SDL_Delay(1)) {
        // Without a reader this open fails at once instead of waiting. Opening and closing
        // straight away gives the reader an empty file.
        if (const int end = open(gatePath().c_str(), O_WRONLY | O_NONBLOCK); end >= 0) {
          close(end);
          return;
        }
      }
    });
    audio.playEffect(kGate, kOnce);
    // Opening the other end succeeds only while the decoder has this one open.
    for (int waited = 0; gate < 0 && waited < 5000; ++waited) {
      // Tried for about five seconds, well within the watchdog's ten. If `playEffect` had itself
      // waited at the gate, the reader would be gone by now, each try would fail, and the
      // assertion below would report it.
      gate = open(gatePath().c_str(), O_WRONLY | O_NONBLOCK);
      if (gate < 0) SDL_Delay(1);
    }
    ASSERT_GE(gate, 0) << "the decoder never came to the gate";
  }
  std::filesystem::path gatePath() const { return directory.path / kGate; }
  // The body runs before `audio` is destroyed, so the decoder is no longer held at the gate by
  // then, even if a test ended early.
  ~GatedAudioTest() override { letThrough(); }
  void letThrough() {
    // The exchange leaves -1 behind, so that a second call, such as the destructor's, does not
    // close a descriptor that may since belong to something else.
    if (gate >= 0) close(std::exchange(gate, -1));
  }
  // Lets the gate through, and counts the effects sounding once all that waited is decoded.
  int playingOnceDecoded() {
    letThrough();
    audio.awaitDecoding();
    return effectsPlaying();
  }

  // Must stay above `audio`, which is built from its path and destroyed before it.
  ScratchDirectory directory;
  SdlAudio audio{directory.path, log};
  int gate = -1;
};

// The second playing takes the voice that the first gave up. Its sound is already decoded, so it
// starts within the call and needs no waiting.
TEST_F(AudioTest, AStaleIdDoesNotStopTheEffectThatTookItsVoice) {
  SdlAudio audio(assetDirectory(), log);
  const auto first = audio.playEffect(kScrub, kLooped);
  audio.awaitDecoding();
  audio.stopEffect(first);
  const auto second = audio.playEffect(kScrub, kLooped);
  audio.stopEffect(first);
  EXPECT_EQ(effectsPlaying(), 1);
  audio.stopEffect(second);
  EXPECT_EQ(effectsPlaying(), 0);
}

TEST_F(AudioTest, TheBackgroundHoldsAllSoundAndRespectsTheSoundSwitch) {
  SdlAudio audio(assetDirectory(), log);
  audio.playMusic(kMusic, kLooped);
  audio.playEffect(kScrub, kLooped);
  audio.awaitDecoding();
  audio.suspend();
  EXPECT_FALSE(audio.isMusicPlaying());
  // The one effect playing is on channel 0.
  EXPECT_TRUE(Mix_Paused(0));
  audio.wake();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_FALSE(Mix_Paused(0));

  // Music that was paused before the background must stay paused after waking.
  audio.pauseMusic();
  audio.suspend();
  audio.wake();
  EXPECT_FALSE(audio.isMusicPlaying());

  audio.playMusic(kMusic, kLooped);
  audio.stopAllEffects();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(effectsPlaying(), 0);
}

TEST_F(AudioTest, TwoVoicesAtOnceDoNotClip) {
  // Written on the mixer's thread and read here, hence atomic. It is static because the listener
  // becomes a plain C callback and so cannot capture anything.
  static std::atomic<int> peak;
  const auto listen = [](void*, Uint8* mix, int bytes) {
    // The samples are widened to int before `abs`, as the lowest one, -32768, has no positive
    // counterpart in 16 bits.
    for (const int sample : std::span(reinterpret_cast<std::int16_t*>(mix), bytes / 2)) {
      peak = std::max(peak.load(), std::abs(sample));
    }
  };
  SdlAudio audio(assetDirectory(), log);
  // Hooked in once the mixer is open and before anything plays, so that no peak is missed.
  Mix_SetPostMix(listen, nullptr);
  audio.playEffect("Awesome.mp3", kOnce);
  audio.playEffect("Awesome.mp3", kOnce);
  audio.awaitDecoding();
  while (effectsPlaying() > 0) SDL_Delay(10);
  Mix_SetPostMix(nullptr, nullptr);
  // The lower bound shows that something was heard at all; a clipped mix would reach INT16_MAX.
  EXPECT_GT(peak, INT16_MAX / 4);
  EXPECT_LT(peak, INT16_MAX);
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsReportedOnceByName) {
  const ScratchDirectory directory;
  directory.write("broken.mp3", "not a sound");
  // Reading it fails, which the decoding thread has to survive.
  std::filesystem::create_directory(directory.path / "folder.mp3");
  SdlAudio audio(directory.path, log);
  for (int round = 0; round < 2; ++round) {
    audio.playEffect("broken.mp3", kLooped);
    audio.playEffect("folder.mp3", kOnce);
    // Both effects have failed by the time the music is asked for, which fixes the order of the
    // messages.
    audio.awaitDecoding();
    audio.playMusic("missing.ogg", kLooped);
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken.mp3"), HasSubstr("folder.mp3"),
                                      HasSubstr("missing.ogg")));
}

TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndSilence) {
  // No driver has this name, so opening the device fails. The calls below must then do no harm and
  // add no messages of their own.
  useDriver("none");
  SdlAudio audio(assetDirectory(), log);
  audio.playMusic(kMusic, kLooped);
  audio.stopEffect(audio.playEffect(kScrub, kOnce));
  audio.suspend();
  audio.wake();
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no sound device")));
}

// The gate's own sound is empty and takes no channel, so the count is two. Channel 0 falls silent
// when the first is stopped, which shows that the first playing also started first.
TEST_F(GatedAudioTest, EveryPlayingOfASoundStillBeingDecodedStartsInTurn) {
  const auto first = audio.playEffect(kScrub, kLooped);
  const auto second = audio.playEffect(kScrub, kLooped);
  EXPECT_EQ(playingOnceDecoded(), 2);
  audio.stopEffect(first);
  EXPECT_FALSE(Mix_Playing(0));
  audio.stopEffect(second);
  EXPECT_EQ(effectsPlaying(), 0);
}

// Both playings wait for the same sound, and stopping one must leave the other waiting.
TEST_F(GatedAudioTest, APlayingStoppedBeforeItsSoundIsDecodedNeverSounds) {
  const auto stopped = audio.playEffect(kScrub, kLooped);
  audio.playEffect(kScrub, kLooped);
  audio.stopEffect(stopped);
  EXPECT_EQ(playingOnceDecoded(), 1);
}

TEST_F(GatedAudioTest, StoppingAllEffectsCancelsThoseStillBeingDecoded) {
  audio.playEffect(kScrub, kLooped);
  audio.stopAllEffects();
  EXPECT_EQ(playingOnceDecoded(), 0);
}

// Decoding goes on in the background, but starts nothing. The second effect has its samples ready
// and still has to wait; waking starts both.
TEST_F(GatedAudioTest, WhatIsPlayedInTheBackgroundWaitsForWaking) {
  audio.playEffect(kScrub, kLooped);
  audio.suspend();
  EXPECT_EQ(playingOnceDecoded(), 0);
  audio.playEffect(kScrub, kOnce);
  EXPECT_EQ(effectsPlaying(), 0);
  audio.wake();
  EXPECT_EQ(effectsPlaying(), 2);
}

TEST_F(AudioTest, AnEffectIsDecodedWithoutTheMixerAsTheMixerWouldDecodeIt) {
  // Not used by name, but `Mix_LoadWAV` needs an open mixer and converts to the format of its
  // device.
  SdlAudio audio(assetDirectory(), log);
  for (const std::string_view name : {kScrub, std::string_view("cheer_star.mp3")}) {
    const auto samples = samplesFromMp3(contentOf(assetDirectory() / name));
    ASSERT_TRUE(samples) << name;
    const Owned<Mix_Chunk, Mix_FreeChunk> mixers(Mix_LoadWAV((assetDirectory() / name).c_str()));
    ASSERT_TRUE(mixers);
    const std::span mixed(reinterpret_cast<const std::int16_t*>(mixers->abuf),
                          mixers->alen / sizeof(std::int16_t));
    EXPECT_TRUE(std::ranges::equal(samples->samples, mixed)) << name;
  }
  for (const std::string_view content : {"", "not a sound", "ID3\x03"}) {
    EXPECT_FALSE(samplesFromMp3(content)) << content;
  }
}

// The decoder would convert these otherwise than the mixer does, so they are left to the mixer.
TEST_F(AudioTest, AnEffectOfAnotherRateOrChannelsIsLeftToTheMixer) {
  const std::filesystem::path data = TEST_DATA_DIRECTORY;
  SdlAudio audio(data, log);
  for (const std::string_view name : {"tone_22050_stereo.mp3", "tone_44100_mono.mp3"}) {
    const std::string content = contentOf(data / name);
    // Empty content would be refused as well, and the next check would then pass for the wrong
    // reason.
    ASSERT_FALSE(content.empty()) << name;
    EXPECT_FALSE(samplesFromMp3(content)) << name;
    audio.playEffect(name, kLooped);
  }
  audio.awaitDecoding();
  EXPECT_EQ(effectsPlaying(), 2);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The samples of the two channels alternate. The first loud one, 2201, is the second of its pair,
// so the loop starts at 2200; the last loud one is the first of its pair, so the loop ends one
// sample later. Without that last one nearly all the rest is quiet, too long a stretch to be
// padding, and is kept.
TEST(SeamlessLoop, DropsThePaddingButKeepsTheChannelsPairedAndAMeantPause) {
  std::vector<std::int16_t> samples(kSampleRate * kChannels, 3);
  samples[2201] = 5000;
  samples[samples.size() - 1000] = -5000;
  const auto loop = seamlessLoop(samples, false);
  EXPECT_EQ(loop.data(), &samples[2200]);
  EXPECT_EQ(&loop.back(), &samples[samples.size() - 999]);

  samples[samples.size() - 1000] = 0;
  EXPECT_GT(seamlessLoop(samples, false).size(), samples.size() * 9 / 10);
}

// Each repeat of a loop longer or shorter than its sound would be heard as a stumble at the seam,
// however quiet its ends are.
TEST(SeamlessLoop, EveryLoopedEffectRepeatsItsWholeSoundToTheSample) {
  const struct {
    std::string_view name;
    int milliseconds;
  } loops[] = {{"Mask.mp3", 1440},
               {"add_powder.mp3", 2000},
               {"fire.mp3", 1500},
               {"Freezerrunning.mp3", 480}};
  for (const auto& [name, milliseconds] : loops) {
    auto mp3 = samplesFromMp3(contentOf(assetDirectory() / name));
    ASSERT_TRUE(mp3) << name;
    // The loop is a view into these samples, not a copy, so they must outlive it.
    const auto loop = seamlessLoop(mp3->samples, mp3->withoutPadding);
    // Multiplied before it is divided: 480 / 1000 by itself would be zero in whole numbers.
    EXPECT_EQ(loop.size(), std::size_t{kSampleRate} * milliseconds / 1000 * kChannels) << name;
  }
}

}  // namespace
}  // namespace host
