/*
 * Loads more large pictures than the cache keeps, and tells by weak pointers, which keep nothing
 * alive themselves, which ones it let go.
 */
#include "engine/asset_cache.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace engine {
namespace {

TEST(AssetCache, KeepsPicturesInUseAndRecentOnesButNotAllThatWereEverShown) {
  sparkle::test::FakePorts ports({});
  AssetCache cache(ports.assets, ports.log);
  const auto load = [&](int number) {
    ports.assets.pictures[std::to_string(number)] = {1000, 1000};
    return cache.texture(std::to_string(number));
  };
  const auto inUse = load(0);
  const std::weak_ptr old = load(1), frame = load(2);
  // Picture 2 is asked for again after each new one and so stays recent, while 1 is not asked for
  // again.
  for (int number = 3; number < 20; ++number) {
    load(number);
    load(2);
  }
  EXPECT_EQ(load(0), inUse);
  EXPECT_FALSE(frame.expired());
  EXPECT_TRUE(old.expired());
}

}  // namespace
}  // namespace engine
