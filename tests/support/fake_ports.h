// Ports that need no device, and remember what the game did with them.
#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/ports.h"

namespace sparkle::test {

// Where the build put the pictures, sounds and particle files.
std::filesystem::path assetDirectory();

using Lines = std::vector<std::string>;

// The name travels with the texture so that the canvas can record what was drawn. For rendered
// text it is the text itself.
struct FakeTexture final : engine::Texture {
  FakeTexture(std::string_view name, engine::Size pixels) : name(name), pixels(pixels) {}
  engine::Size size() const override { return pixels; }

  std::string name;
  engine::Size pixels;
};

// Pictures have their real sizes, because a picture's size is its hit box.
struct FakeAssets final : engine::Assets {
  std::shared_ptr<const engine::Texture> loadPicture(std::string_view name) override;
  std::shared_ptr<const engine::Texture> renderText(std::string_view text,
                                                    const engine::TextStyle& style) override;
  std::optional<std::string> readFile(std::string_view name) override;

  // Made-up assets, which come before the real ones.
  std::map<std::string, engine::Size, std::less<>> pictures;
  // The transparent comparator lets a string_view be looked up without building a string first.
  std::map<std::string, std::string, std::less<>> files;
  // Every name that has been asked for.
  std::set<std::string, std::less<>> asked;
};

// Records draw calls in order. No method empties `drawn`, so a test that wants a single frame has
// to clear it beforehand.
struct FakeCanvas final : engine::Canvas {
  struct Drawn {
    std::string picture;
    engine::Rect onScreen;
  };

  explicit FakeCanvas(engine::Size size) : size(size) {}
  engine::Size open(std::string_view, const engine::GlAttributes& asked) override;
  void draw(const engine::Texture& texture, const engine::Rect& part,
            const engine::Affine& toScreen, engine::Color tint) override;
  // Keeps just the alpha of the latest cover, so 0 means that the screen is not darkened.
  void cover(engine::Color color) override { darkness = color.alpha; }
  void sceneReplaced() override { ++scenesReplaced; }

  engine::Size size;
  engine::GlAttributes attributes;
  std::vector<Drawn> drawn;
  int darkness = 0;
  int scenesReplaced = 0;
};

// Errors are kept apart from the other lines because the driver treats any entry in `errors` as a
// failure, including one logged before it began.
struct FakeLog final : engine::Log {
  void debug(std::string_view line) override;
  void device(std::string_view tag, std::string_view line) override;
  void error(std::string_view line) override { errors.emplace_back(line); }

  // Off by default: the debug log gets two lines a step.
  bool keepsDebugLines = false;
  Lines lines;
  Lines errors;
};

// Reports a sound that the build has not made.
struct FakeAudio final : engine::Audio {
  explicit FakeAudio(engine::Log& log) : log(log) {}
  engine::EffectId playEffect(std::string_view name, engine::Playback playback) override;
  // Erasing an id that is not there does nothing, so stopping a one-shot or an already stopped
  // sound is harmless.
  void stopEffect(engine::EffectId id) override { looping.erase(id); }
  void stopAllEffects() override { looping.clear(); }
  void playMusic(std::string_view name, engine::Playback playback) override;
  void pauseMusic() override { musicPlays = false; }
  void resumeMusic() override { musicPlays = true; }
  bool isMusicPlaying() const override { return musicPlays; }
  void setMusicVolume(float volume) override { musicVolume = volume; }

  engine::Log& log;
  Lines played;
  // Holds a loop from its start until it is stopped. The cleaning fixture reads it to tell whether
  // the player is scrubbing, and the driver to find sounds that outlast the touch.
  std::map<engine::EffectId, std::string> looping;
  engine::EffectId lastId = 0;
  std::string music;
  bool musicPlays = false;
  float musicVolume = 1;
};

// Booleans and integers share one map: true is stored as 1, and any value but 0 reads as true.
struct FakeSettings final : engine::Settings {
  bool getBool(std::string_view key) const override { return get(key) != 0; }
  void setBool(std::string_view key, bool value) override { setInt(key, value); }
  void setInt(std::string_view key, int value) override { values[std::string(key)] = value; }
  void flush() override { flushed = values; }
  // 0 if it was never stored.
  int get(std::string_view key) const;

  std::map<std::string, int, std::less<>> values;
  // A copy of all values as of the last flush, so a test can tell what was saved from what was
  // merely set.
  std::map<std::string, int, std::less<>> flushed;
};

// Both kinds of void call go into one list, in order: a call without an argument as the bare name,
// one with 3 as "name(3)". Every string call gets `bannerHeight`, whichever method it names, and
// is not listed.
struct FakeJava final : engine::Java {
  void callVoid(engine::JavaMethod method) override { calls.emplace_back(method.name); }
  void callVoid(engine::JavaMethod method, int argument) override;
  std::string callString(engine::JavaMethod) override { return bannerHeight; }

  Lines calls;
  std::string bannerHeight = "0";
};

// The standard fixes the output of mt19937, so a seed gives the same sequence on every platform.
struct SeededRandom final : engine::Random {
  explicit SeededRandom(unsigned seed) : generator(seed) {}
  std::uint32_t next() override { return static_cast<std::uint32_t>(generator()); }
  bool oneIn(int count) { return below(count) == 0; }

  std::mt19937 generator;
};

struct FakePorts {
  explicit FakePorts(engine::Size window, unsigned seed = 1) : canvas(window), random(seed) {}
  engine::Ports all() { return {canvas, assets, audio, settings, java, random, log}; }

  // Must stay above `audio`, which binds a reference to it: members are built in the order of
  // their declaration and destroyed in reverse.
  FakeLog log;
  FakeCanvas canvas;
  FakeAssets assets;
  FakeAudio audio{log};
  FakeSettings settings;
  FakeJava java;
  SeededRandom random;
};

}  // namespace sparkle::test
