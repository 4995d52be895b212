// The settings store, as a file of key=value lines.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/ports/log.h"
#include "engine/ports/settings.h"

namespace host {

// The file is replaced in one stroke, so it is whole whenever the game is killed; what a save cut
// short leaves beside it is cleared away at the next start. If the file cannot be read or written,
// that is reported once and the values last as long as this object: one that is there but cannot be
// read is never replaced, so that its progress is not lost.
class FileSettings final : public engine::Settings {
 public:
  FileSettings(std::filesystem::path file, engine::Log& log);
  ~FileSettings() override { flush(); }

  bool getBool(std::string_view key) const override;
  void setBool(std::string_view key, bool value) override;
  void setInt(std::string_view key, int value) override;
  // Costs nothing when no value has changed.
  void flush() override;

 private:
  void load();
  void set(std::string_view key, std::string value);
  bool save() const;

  std::filesystem::path file_;
  engine::Log& log_;
  std::map<std::string, std::string, std::less<>> values_;
  bool changed_ = false;
  // A file that is there but could not be read must not be replaced.
  bool unreadable_ = false;
  bool warned_ = false;
};

}  // namespace host
