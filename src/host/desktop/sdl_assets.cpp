#include "host/desktop/sdl_assets.h"

#include <SDL_ttf.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "host/desktop/png_file.h"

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

SdlAssets::SdlAssets(std::filesystem::path directory) : directory_(std::move(directory)) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
}

SdlAssets::~SdlAssets() { TTF_Quit(); }

std::shared_ptr<const engine::Texture> SdlAssets::loadPicture(std::string_view name) {
  auto picture = pictureFromPng(readFile(name).value_or(""));
  if (picture) darkroom_.add(picture);
  return picture;
}

std::shared_ptr<const engine::Texture> SdlAssets::renderText(std::string_view text,
                                                             const engine::TextStyle& style) {
  const Owned<TTF_Font, TTF_CloseFont> font(
      TTF_OpenFont((directory_ / style.font).c_str(), style.size));
  if (!font) return nullptr;
  const std::shared_ptr<SDL_Surface> line = renderOutlined(*font, text, style);
  if (!line) return nullptr;
  // Blended text comes in `kPixelFormat`.
  return std::make_shared<Picture>(line->w, line->h, [line](int y, std::span<Uint32> row) {
    std::memcpy(row.data(), static_cast<char*>(line->pixels) + y * line->pitch, row.size_bytes());
  });
}

std::optional<std::string> SdlAssets::readFile(std::string_view name) {
  std::ostringstream content;
  if (!(content << std::ifstream(directory_ / name, std::ios::binary).rdbuf())) return std::nullopt;
  return std::move(content).str();
}

}  // namespace host
