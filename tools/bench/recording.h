// The players' tours of the boards, played beforehand in a process of their own, so that neither
// their thinking nor their memory counts as the game's.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/rig.h"

namespace bench {

class Recording {
 public:
  struct Entry {
    sparkle::test::Deed deed;
    // The scene that ran afterwards.
    sparkle::SceneId scene;
    int tour;
  };

  // Throws if a player gets stuck.
  Recording(const std::vector<std::string>& boards, int tours, sparkle::Size window);

  std::optional<Entry> next();

 private:
  bool record(const std::vector<std::string>& boards, int tours, sparkle::Size window);

  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_{std::tmpfile(), std::fclose};
};

}  // namespace bench
