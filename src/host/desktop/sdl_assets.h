// The packaged files, read from one directory.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports/assets.h"
#include "host/desktop/darkroom.h"

namespace host {

// Its textures are `Picture`s. Pictures and text come with as many pixels to a unit as `density`
// asks for when they are loaded; the pictures of a density other than 1 lie in a folder named for
// it, such as "2x", and any missing there is taken from the design set. Their sizes are the same
// at every density.
class SdlAssets final : public engine::Assets {
 public:
  using Density = std::function<int()>;

  explicit SdlAssets(
      std::filesystem::path directory, Density density = [] { return 1; });
  SdlAssets(const SdlAssets&) = delete;
  SdlAssets& operator=(const SdlAssets&) = delete;
  ~SdlAssets() override;

  std::shared_ptr<const engine::Texture> loadPicture(std::string_view name) override;
  std::shared_ptr<const engine::Texture> renderText(std::string_view text,
                                                    const engine::TextStyle& style) override;
  std::optional<std::string> readFile(std::string_view name) override;

 private:
  std::filesystem::path directory_;
  Density density_;
  Darkroom darkroom_;
};

}  // namespace host
