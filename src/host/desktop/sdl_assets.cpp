#include "host/desktop/sdl_assets.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <sstream>
#include <utility>

#include "host/desktop/sdl_texture.h"

namespace host {
namespace {

Surface renderLine(TTF_Font& font, std::string_view text, engine::Color color) {
  return Surface(TTF_RenderUTF8_Blended(&font, std::string(text).c_str(),
                                        {color.red, color.green, color.blue, color.alpha}));
}

Surface renderOutlined(TTF_Font& font, std::string_view text, const engine::TextStyle& style) {
  Surface letters = renderLine(font, text, style.color);
  if (!letters || style.outlineWidth == 0) return letters;
  TTF_SetFontOutline(&font, style.outlineWidth);
  Surface outlined = renderLine(font, text, style.outlineColor);
  SDL_Rect inside{style.outlineWidth, style.outlineWidth, 0, 0};
  if (outlined) SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
  return outlined;
}

}  // namespace

SdlAssets::SdlAssets(std::filesystem::path directory, SdlCanvas& canvas)
    : directory_(std::move(directory)), canvas_(canvas) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
}

SdlAssets::~SdlAssets() { TTF_Quit(); }

std::shared_ptr<const engine::Texture> SdlAssets::loadPicture(std::string_view name) {
  return SdlTexture::create(canvas_.renderer(), Surface(IMG_Load((directory_ / name).c_str())));
}

std::shared_ptr<const engine::Texture> SdlAssets::renderText(std::string_view text,
                                                             const engine::TextStyle& style) {
  const Owned<TTF_Font, TTF_CloseFont> font(
      TTF_OpenFont((directory_ / style.font).c_str(), style.size));
  if (!font) return nullptr;
  return SdlTexture::create(canvas_.renderer(), renderOutlined(*font, text, style));
}

std::optional<std::string> SdlAssets::readFile(std::string_view name) {
  std::ostringstream content;
  if (!(content << std::ifstream(directory_ / name, std::ios::binary).rdbuf())) return std::nullopt;
  return std::move(content).str();
}

}  // namespace host
