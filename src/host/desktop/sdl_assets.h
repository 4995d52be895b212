// The packaged files, read from one directory.
#pragma once

#include <filesystem>

#include "engine/ports/assets.h"
#include "host/desktop/darkroom.h"

namespace host {

// Its textures are `Picture`s.
class SdlAssets final : public engine::Assets {
 public:
  explicit SdlAssets(std::filesystem::path directory);
  SdlAssets(const SdlAssets&) = delete;
  SdlAssets& operator=(const SdlAssets&) = delete;
  ~SdlAssets() override;

  std::shared_ptr<const engine::Texture> loadPicture(std::string_view name) override;
  std::shared_ptr<const engine::Texture> renderText(std::string_view text,
                                                    const engine::TextStyle& style) override;
  std::optional<std::string> readFile(std::string_view name) override;

 private:
  std::filesystem::path directory_;
  Darkroom darkroom_;
};

}  // namespace host
