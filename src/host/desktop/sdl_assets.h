// The packaged files, read from one directory.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/ports/assets.h"
#include "host/desktop/picture_decoder.h"

namespace host {

// Its textures are `Picture`s. Pictures and text come with as many pixels as the window, of the
// size that `window` gives when each is loaded, calls for: see `pictureDensityFor`. The pictures of
// a density other than 1 lie in a folder named for it, such as "2x", and any missing there is taken
// from the design set. Their sizes are the same whatever the window.
class SdlAssets final : public engine::Assets {
 public:
  using Window = std::function<SDL_Point()>;

  explicit SdlAssets(
      std::filesystem::path directory, Window window = [] { return kDesignScreen; });
  SdlAssets(const SdlAssets&) = delete;
  SdlAssets& operator=(const SdlAssets&) = delete;
  ~SdlAssets() override;

  std::shared_ptr<const engine::Texture> loadPicture(std::string_view name) override;
  std::shared_ptr<const engine::Texture> renderText(std::string_view text,
                                                    const engine::TextStyle& style) override;
  std::optional<std::string> readFile(std::string_view name) override;

 private:
  std::filesystem::path directory_;
  Window window_;
  PictureDecoder decoder_;
};

}  // namespace host
