/*
 * Runs parseOptions on made-up command lines and checks which of two results comes back: Options
 * to play with, or an ExitStatus to leave with. std::get throws on the wrong one, which fails the
 * test.
 */
#include "host/desktop/options.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace host {
namespace {

struct OptionsTest : testing::Test {
  // Empties both streams first, so that a test parsing in a loop sees the output of the last call
  // alone.
  auto parse(std::vector<const char*> words) {
    out.str("");
    errors.str("");
    words.insert(words.begin(), "sparkle-house");
    return parseOptions(static_cast<int>(words.size()), words.data(), out, errors);
  }

  std::ostringstream out;
  std::ostringstream errors;
};

TEST_F(OptionsTest, AreRead) {
  const auto options = std::get<Options>(parse({"--size", "800x480", "--fullscreen", "--log"}));
  EXPECT_EQ(options.size, (engine::Size{800, 480}));
  EXPECT_TRUE(options.fullscreen && options.log);
}

TEST_F(OptionsTest, HelpAndVersionSucceedWithoutStartingTheGame) {
  for (const char* option : {"--help", "--version"}) {
    EXPECT_EQ(std::get<ExitStatus>(parse({option})), 0);
    EXPECT_THAT(out.str(), testing::HasSubstr("sparkle-house"));
  }
}

TEST_F(OptionsTest, ABadOneGetsOneLineAndAFailure) {
  // The last width is too large for a 32-bit int, and has to be refused rather than wrapped round.
  for (const char* word : {"--wat", "stray", "--size", "--size=800", "--size=800x", "--size=0x0",
                           "--size=-800x480", "--size=800x480x2", "--size=99999999999x480"}) {
    EXPECT_NE(std::get<ExitStatus>(parse({word})), 0) << word;
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
  }
}

}  // namespace
}  // namespace host
