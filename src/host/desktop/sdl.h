// Ownership of SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

template <auto destroy>
struct Destroyer {
  void operator()(auto* object) const { destroy(object); }
};

template <typename Object, auto destroy>
using Owned = std::unique_ptr<Object, Destroyer<destroy>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// What could not be done, followed by SDL's reason.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(std::string_view what)
      : std::runtime_error(std::string(what) + " (" + SDL_GetError() + ")") {}
};

// Keeps one of SDL's subsystems running, if it could be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(SDL_InitSubSystem(flag) == 0 ? flag : 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flag_); }

  bool isRunning() const { return flag_ != 0; }

 private:
  Uint32 flag_;
};

}  // namespace host
