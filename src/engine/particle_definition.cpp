/*
 * Turns the text of an XML property list into a ParticleDefinition. The parser walks the dict's
 * keys in order, and readEntry sends each value to the colour list, the picture name or a float
 * field. One unknown key or malformed number or colour rejects the whole file, while keys left out
 * keep the struct's defaults.
 */
#include "engine/particle_definition.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

using Definition = ParticleDefinition;

const std::map<std::string_view, float Definition::*> kNumberKeys{
    {"duration", &Definition::duration},
    {"rate", &Definition::rate},
    {"burst", &Definition::burst},
    {"life", &Definition::life},
    {"lifeSpread", &Definition::lifeSpread},
    {"areaX", &Definition::areaX},
    {"areaY", &Definition::areaY},
    {"offsetX", &Definition::offsetX},
    {"offsetY", &Definition::offsetY},
    {"angle", &Definition::angle},
    {"angleSpread", &Definition::angleSpread},
    {"speed", &Definition::speed},
    {"speedSpread", &Definition::speedSpread},
    {"gravityX", &Definition::gravityX},
    {"gravityY", &Definition::gravityY},
    {"drag", &Definition::drag},
    {"startSize", &Definition::startSize},
    {"endSize", &Definition::endSize},
    {"sizeSpread", &Definition::sizeSpread},
    {"spin", &Definition::spin},
    {"spinSpread", &Definition::spinSpread},
    {"rotationSpread", &Definition::rotationSpread},
    {"startOpacity", &Definition::startOpacity},
    {"endOpacity", &Definition::endOpacity},
    {"fadeFrom", &Definition::fadeFrom},
};

bool readNumber(std::string_view text, float& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be one finite number: "12px" stops short of the end, and from_chars by
  // itself would accept "inf".
  return error == std::errc{} && end == text.end() && std::isfinite(number);
}

// "#rrggbb #rrggbb ..."
bool readColors(const std::string& text, std::vector<Color>& colors) {
  colors.clear();
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    unsigned rgb = 0;
    const char* end = word.data() + word.size();
    if (word.size() != 7 || word[0] != '#') return false;
    // Seven characters leave six hex digits, so rgb cannot overflow. A bad digit stops the parse
    // before the end.
    if (std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) return false;
    // The cast keeps the low eight bits: for #ff8000 the shifts by 16, 8 and 0 give 255, 128 and
    // 0.
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    colors.push_back({byte(16), byte(8), byte(0)});
  }
  return !colors.empty();
}

bool readEntry(std::string_view key, const std::string& value, Definition& definition) {
  if (key == "colors") return readColors(value, definition.colors);
  if (key == "picture") {
    definition.picture = value;
    return true;
  }
  const auto field = kNumberKeys.find(key);
  return field != kNumberKeys.end() && readNumber(value, definition.*field->second);
}

}  // namespace

std::optional<ParticleDefinition> parseParticleDefinition(std::string_view plist) {
  pugi::xml_document document;
  if (!document.load_buffer(plist.data(), plist.size())) return std::nullopt;

  Definition definition;
  for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
    // A value is the node right after its key. If there is none, pugixml gives an empty text,
    // which readNumber and readColors refuse.
    if (!readEntry(key.child_value(), key.next_sibling().child_value(), definition)) {
      return std::nullopt;
    }
  }
  if (definition.picture.empty()) return std::nullopt;
  // Waits until the loop is done, since startSize may come after endSize in the file.
  if (definition.endSize < 0) definition.endSize = definition.startSize;
  return definition;
}

}  // namespace engine
