/*
 * Turns the command line into an Options, or into the exit status to leave with when the game is
 * not to start. A bad --size is thrown from its callback, through CLI11's parse, to the handler
 * that also takes the library's own complaints.
 */
#include "host/desktop/options.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <string>

namespace host {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr ExitStatus kBadUsage = 2;

engine::Size parseSize(const std::string& text) {
  std::istringstream in(text);
  int width = 0, height = 0;
  char by = 0;
  // The height must run to the very end of the text: 1136x640 passes, while 1136x640p, or a space
  // after it, leaves `eof` unset.
  const bool wellFormed = in >> width >> by >> height && by == 'x' && in.eof();
  if (!wellFormed || std::min(width, height) < kShortestSide ||
      std::max(width, height) > kLongestSide) {
    throw CLI::ValidationError("--size takes WIDTHxHEIGHT, each from " +
                               std::to_string(kShortestSide) + " to " +
                               std::to_string(kLongestSide) + ", not '" + text + "'");
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

std::variant<Options, ExitStatus> parseOptions(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors) {
  Options options;
  CLI::App app("Tidy, clean and repair a home. Play with the mouse or a finger; Escape goes back.",
               "sparkle-house");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = parseSize(text); },
         "Play as on a device with this screen (1136x640)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the display");
  app.add_flag("--log", options.log, "Write the debug log to the standard error");
  app.set_version_flag("--version", "sparkle-house " SPARKLE_VERSION);
  try {
    // The callback and the flags write into `options` by reference during this call; what is not
    // named keeps its default.
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // CLI11 derives Success from ParseError, so this handler must stay ahead of the next.
    return app.exit(request, out, errors);
  } catch (const CLI::ParseError& error) {
    errors << "sparkle-house: " << error.what() << " (see --help)\n";
    return kBadUsage;
  }
  return options;
}

}  // namespace host
