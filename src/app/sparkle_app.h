// The application object, and the hook by which a host brings it to life.
#pragma once

#include <optional>

#include "engine/application.h"
#include "engine/ports/log.h"
#include "scenes/kit/game.h"

namespace sparkle {

class SparkleApp final : public engine::Application {
 public:
  engine::GlAttributes glAttributes() const override;
  bool launch(engine::Director& director) override;
  void enterBackground(engine::Director& director) override;
  void enterForeground(engine::Director& director) override;

  // What the scenes share. There from the launch on.
  Game& game() { return game_.value(); }

 private:
  std::optional<Game> game_;
};

// The native initialisation hook, run when a host has loaded the library. The application object
// that it returns lives until the process ends or the hook runs again.
engine::Application& initNativeApp(engine::Log& log);

}  // namespace sparkle
