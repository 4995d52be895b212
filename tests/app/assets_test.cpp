#include <gtest/gtest.h>

#include "support/driver.h"

namespace sparkle::test {
namespace {

Lines neverAskedFor(const Rig& rig) {
  std::set asked = rig.assets.asked;
  asked.insert(rig.audio.played.begin(), rig.audio.played.end());
  asked.insert(rig.audio.music);
  Lines unused;
  for (const auto& file : std::filesystem::directory_iterator(assetDirectory())) {
    // The large set of pictures has the same names as the design set.
    if (file.is_directory()) continue;
    const std::string name = file.path().filename();
    // The icon is for the desktop: its window and its menu.
    if (name.starts_with("Icon_")) continue;
    if (!asked.contains(name)) unused.push_back(name);
  }
  return unused;
}

// A play gets stuck on the first name that is asked for and was not built.
TEST(Assets, TheGameAsksForAllThatIsBuiltAndForNothingElse) {
  Rig rig;
  const auto play = [&](const Board& board, std::optional<unsigned> mischief) {
    Driver driver(rig, mischief);
    EXPECT_TRUE(driver.openBoard(board) && driver.playToLevelSelect()) << driver.trouble();
  };
  for (const Board& board : kBoards) play(board, std::nullopt);

  // What these two show depends on the child's choice and on chance.
  for (unsigned seed = 1; seed <= 60 && !HasFailure() && !neverAskedFor(rig).empty(); ++seed) {
    for (const std::string_view name : {"bedroom", "matching"}) {
      play(*std::ranges::find(kBoards, name, &Board::name), seed);
    }
  }
  EXPECT_EQ(neverAskedFor(rig), Lines{});
}

}  // namespace
}  // namespace sparkle::test
