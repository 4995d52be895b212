// The sound of a tool at work, such as scrubbing. It ends with its scene at the latest.
#pragma once

#include <optional>
#include <string_view>

#include "scenes/kit/screen.h"

namespace sparkle {

class LoopedSound {
 public:
  LoopedSound(const Screen& screen, std::string_view name)
      : audio_(screen.ports().audio), name_(name) {}
  LoopedSound(const LoopedSound&) = delete;
  LoopedSound& operator=(const LoopedSound&) = delete;
  ~LoopedSound() { stop(); }

  // Both may be called on every move.
  void start() {
    if (!playing_) playing_ = audio_.playEffect(name_, engine::Playback::kLooped);
  }
  void stop() {
    if (playing_) audio_.stopEffect(*playing_);
    playing_.reset();
  }

 private:
  engine::Audio& audio_;
  std::string name_;
  std::optional<engine::EffectId> playing_;
};

}  // namespace sparkle
