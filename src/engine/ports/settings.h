// The values that outlive a run of the game.
#pragma once

#include <string_view>

namespace engine {

class Settings {
 public:
  virtual ~Settings() = default;

  // A missing value reads as false.
  virtual bool getBool(std::string_view key) const = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void setInt(std::string_view key, int value) = 0;

  // Saves now. Without it the device saves when it suits.
  virtual void flush() = 0;
};

}  // namespace engine
