// The device's screen.
#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/ports/assets.h"

namespace engine {

struct GlAttributes {
  int redBits = 0;
  int greenBits = 0;
  int blueBits = 0;
  int alphaBits = 0;
  int depthBits = 0;
  int stencilBits = 0;
  int multisamples = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Creates the view and returns its size in pixels. Called once, before any picture is loaded.
  virtual Size open(std::string_view title, const GlAttributes& attributes) = 0;

  // Draws the `part` of a texture, multiplied by `tint`. Both `part` and `toScreen` count in the
  // texture's pixels from its bottom-left corner; the screen's origin is at the bottom left too.
  virtual void draw(const Texture& texture, const Rect& part, const Affine& toScreen,
                    Color tint) = 0;

  // Blends `color` over the whole screen.
  virtual void cover(Color color) = 0;

  // Another scene has taken over the screen.
  virtual void sceneReplaced() {}
};

}  // namespace engine
