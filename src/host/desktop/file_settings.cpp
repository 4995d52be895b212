/*
 * Holds the settings in a map and mirrors them to a file. The file is loaded once, on
 * construction; getBool answers from the map, and the setters change the map and raise changed_.
 * flush then writes the whole map if that flag is up. What load finds decides, through
 * unreadable_, whether save may touch the file at all.
 */
#include "host/desktop/file_settings.h"

#include <algorithm>
#include <fstream>
#include <utility>

namespace host {
namespace {

bool isPrintable(std::string_view line) {
  return std::ranges::all_of(line, [](char c) { return c >= ' ' && c <= '~'; });
}

std::filesystem::path draftOf(const std::filesystem::path& file) { return file.string() + ".new"; }

}  // namespace

FileSettings::FileSettings(std::filesystem::path file, engine::Log& log)
    : file_(std::move(file)), log_(log) {
  load();
}

void FileSettings::load() {
  // What a save that was cut short left.
  std::error_code ignored;
  std::filesystem::remove(draftOf(file_), ignored);
  std::ifstream in(file_);
  bool damaged = false;
  for (std::string line; std::getline(in, line);) {
    // A line ending of CR LF leaves the CR here, which isPrintable would refuse, and a good line
    // would count as damaged.
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t sign = line.find('=');
    // Key and value must both be non-empty, so "=5", "a=" and "a" count as damage. The first sign
    // splits the line: "a=b=c" gives the key "a" and the value "b=c". Of lines with the same key,
    // the last one wins.
    if (sign > 0 && sign != std::string::npos && sign + 1 < line.size() && isPrintable(line)) {
      values_[line.substr(0, sign)] = line.substr(sign + 1);
    } else if (!line.empty()) {
      damaged = true;
    }
  }
  // A file that cannot even be looked at may be there all the same.
  std::error_code error;
  const bool missing = !std::filesystem::exists(file_, error) && !error;
  // Reading to the end sets eof, while a file that could not be opened, or failed midway, leaves
  // it unset.
  unreadable_ = !in.eof() && !missing;
  if (unreadable_) {
    log_.error("cannot read " + file_.string() + "; playing on without saving over it");
    warned_ = true;
  } else if (damaged) {
    log_.error(file_.string() + " is damaged; its good lines are kept");
  }
}

bool FileSettings::getBool(std::string_view key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second == "true";
}

void FileSettings::setBool(std::string_view key, bool value) { set(key, value ? "true" : "false"); }

void FileSettings::setInt(std::string_view key, int value) { set(key, std::to_string(value)); }

void FileSettings::set(std::string_view key, std::string value) {
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

void FileSettings::flush() {
  // The flag drops before the save is tried, so a failed save is not repeated on every call. The
  // values stay in the map, and the next change writes them all.
  if (!std::exchange(changed_, false) || save()) return;
  if (!std::exchange(warned_, true)) {
    log_.error("cannot save " + file_.string() + "; playing on without saving");
  }
}

bool FileSettings::save() const {
  if (unreadable_) return false;
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  const std::filesystem::path draft = draftOf(file_);
  std::ofstream out(draft);
  for (const auto& [key, value] : values_) out << key << '=' << value << '\n';
  // Buffered text may fail to reach the disk only on closing, so the stream is closed before it is
  // checked and the draft takes the file's place.
  out.close();
  if (out) std::filesystem::rename(draft, file_, error);
  if (out && !error) return true;
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace host
