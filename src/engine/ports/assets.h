// The packaged files, addressed by name.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// A picture that the device's canvas can draw.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual Size size() const = 0;
};

struct TextStyle {
  std::string_view font;
  int size = 0;
  Color color{};
  int outlineWidth = 0;
  Color outlineColor{};
};

// Each call answers with nothing if its file is missing or broken; the engine reports that.
class Assets {
 public:
  virtual ~Assets() = default;
  virtual std::shared_ptr<const Texture> loadPicture(std::string_view name) = 0;
  virtual std::shared_ptr<const Texture> renderText(std::string_view text,
                                                    const TextStyle& style) = 0;
  virtual std::optional<std::string> readFile(std::string_view name) = 0;
};

}  // namespace engine
