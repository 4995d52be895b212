/*
 * Stands in for the device by recording each call and answering from made-up values or the real
 * asset directory. Missing sounds go to the log as errors, and the driver gives up on the first
 * error it finds there, while a missing picture, font or file is reported to the caller as an
 * empty result.
 */
#include "support/fake_ports.h"

#include <array>
#include <fstream>
#include <sstream>

namespace sparkle::test {
namespace {

void expectFile(std::string_view name, engine::Log& log) {
  if (!exists(assetDirectory() / name)) log.error("missing or broken asset: " + std::string(name));
}

// A PNG file gives its width and height as two big-endian numbers at a fixed place.
std::optional<engine::Size> readPngSize(const std::filesystem::path& path) {
  // The signature and the header chunk's length and type take 16 bytes, then come width and height
  // with 4 bytes each. A shorter file fails the read and has no size.
  std::array<char, 24> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return {};
  const auto number = [&](int at) {
    unsigned value = 0;
    // Without the cast a byte above 127 could be negative and spoil the higher bits. The bytes 0,
    // 0, 2, 128 give 2 * 256 + 128 = 640.
    for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return static_cast<float>(value);
  };
  return engine::Size{number(16), number(20)};
}

}  // namespace

std::filesystem::path assetDirectory() { return SPARKLE_ASSET_DIR; }

std::shared_ptr<const engine::Texture> FakeAssets::loadPicture(std::string_view name) {
  asked.emplace(name);
  const auto madeUp = pictures.find(name);
  const auto size =
      madeUp != pictures.end() ? madeUp->second : readPngSize(assetDirectory() / name);
  return size ? std::make_shared<FakeTexture>(name, *size) : nullptr;
}

// No glyphs are measured: each byte of the text counts as half the font size in width, so "PLAY"
// at size 40 is 80 by 40.
std::shared_ptr<const engine::Texture> FakeAssets::renderText(std::string_view text,
                                                              const engine::TextStyle& style) {
  asked.emplace(style.font);
  if (!exists(assetDirectory() / style.font)) return nullptr;
  const auto height = static_cast<float>(style.size);
  return std::make_shared<FakeTexture>(
      text, engine::Size{height / 2 * static_cast<float>(text.size()), height});
}

std::optional<std::string> FakeAssets::readFile(std::string_view name) {
  asked.emplace(name);
  if (const auto madeUp = files.find(name); madeUp != files.end()) return madeUp->second;
  const std::ifstream file(assetDirectory() / name);
  if (!file) return std::nullopt;
  return (std::ostringstream() << file.rdbuf()).str();
}

engine::Size FakeCanvas::open(std::string_view, const engine::GlAttributes& asked) {
  attributes = asked;
  return size;
}

// The cast throws if the texture did not come from FakeAssets. The tint is not recorded.
void FakeCanvas::draw(const engine::Texture& texture, const engine::Rect& part,
                      const engine::Affine& toScreen, engine::Color) {
  drawn.push_back({dynamic_cast<const FakeTexture&>(texture).name, toScreen(part)});
}

void FakeLog::debug(std::string_view line) {
  if (keepsDebugLines) lines.emplace_back(line);
}

void FakeLog::device(std::string_view tag, std::string_view line) {
  lines.push_back(std::string(tag) + ": " + std::string(line));
}

// Ids start at 1 and are not reused. A missing sound is still recorded as played, and only a
// looped one enters `looping`.
engine::EffectId FakeAudio::playEffect(std::string_view name, engine::Playback playback) {
  expectFile(name, log);
  played.emplace_back(name);
  ++lastId;
  if (playback == engine::Playback::kLooped) looping[lastId] = name;
  return lastId;
}

void FakeAudio::playMusic(std::string_view name, engine::Playback) {
  expectFile(name, log);
  music = name;
  musicPlays = true;
}

int FakeSettings::get(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? 0 : found->second;
}

void FakeJava::callVoid(engine::JavaMethod method, int argument) {
  calls.push_back(std::string(method.name) + "(" + std::to_string(argument) + ")");
}

}  // namespace sparkle::test
