// The packaged files, read from one directory.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/ports/assets.h"
#include "engine/ports/log.h"
#include "host/desktop/picture_decoder.h"

namespace host {

// Its textures are `Picture`s. Pictures and text come with as many pixels as the window, of the
// size that `window` gives when each is loaded, calls for: see `pictureDensityFor`. The pictures of
// a density other than 1 lie in a folder named for it, such as "2x", and any missing there is taken
// from the design set, as is one broken there in a way that shows before it is decoded. Their sizes
// are the same whatever the window.
//
// A picture that cannot be had as it is loaded, the engine reports. This reports, once each, a
// picture of another set that the design picture stands in for, and, when it is first drawn, a
// picture whose data turn out broken as they are decoded. That one keeps its size, which was known
// before, and is drawn as nothing.
class SdlAssets final : public engine::Assets {
 public:
  using Window = std::function<SDL_Point()>;

  explicit SdlAssets(
      std::filesystem::path directory, engine::Log& log,
      Window window = [] { return kDesignScreen; });
  SdlAssets(const SdlAssets&) = delete;
  SdlAssets& operator=(const SdlAssets&) = delete;
  ~SdlAssets() override;

  std::shared_ptr<const engine::Texture> loadPicture(std::string_view name) override;
  std::shared_ptr<const engine::Texture> renderText(std::string_view text,
                                                    const engine::TextStyle& style) override;
  std::optional<std::string> readFile(std::string_view name) override;

 private:
  // Kept by the pictures, which may outlast it.
  struct Reports {
    engine::Log& log;
    std::set<std::string, std::less<>> reported;

    void once(std::string_view name);
  };

  std::filesystem::path directory_;
  Window window_;
  std::shared_ptr<Reports> reports_;
  PictureDecoder decoder_;
};

}  // namespace host
