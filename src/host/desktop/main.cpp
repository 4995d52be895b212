// The sparkle-house program.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/sparkle_app.h"
#include "host/desktop/desktop.h"
#include "host/desktop/options.h"
#include "host/desktop/places.h"
#include "host/stream_log.h"

int main(int argc, char** argv) {
  const auto parsed = host::parseOptions(argc, argv, std::cout, std::cerr);
  const auto* options = std::get_if<host::Options>(&parsed);
  // Without options, parsing has already settled the exit status, and no window is made.
  if (!options) return *std::get_if<host::ExitStatus>(&parsed);

  host::StreamLog log(std::cerr, options->log);
  try {
    // The Desktop is a temporary that lives until run returns. Exceptions from building it also
    // end up in the log, which is declared outside the try for that.
    host::Desktop(*options, host::findAssetDirectory(), log).run(sparkle::initNativeApp(log));
  } catch (const std::exception& failure) {
    log.error(failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
