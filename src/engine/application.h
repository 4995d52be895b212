// What the engine asks of the program that runs on it.
#pragma once

#include "engine/ports/canvas.h"

namespace engine {

class Director;

class Application {
 public:
  virtual ~Application() = default;

  virtual GlAttributes glAttributes() const = 0;
  virtual bool launch(Director& director) = 0;
  virtual void enterBackground(Director& director) = 0;
  virtual void enterForeground(Director& director) = 0;
};

}  // namespace engine
