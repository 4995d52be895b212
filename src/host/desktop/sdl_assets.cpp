#include "host/desktop/sdl_assets.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <utility>

#include "host/desktop/png_file.h"

namespace host {
namespace {

// What is read at a time of a file that grew since it was measured.
constexpr std::size_t kReadBlock = 4096;

Surface renderLine(TTF_Font& font, std::string_view text, engine::Color color) {
  return Surface(TTF_RenderUTF8_Blended(&font, std::string(text).c_str(),
                                        {color.red, color.green, color.blue, color.alpha}));
}

Surface renderOutlined(TTF_Font& font, std::string_view text, engine::Color color, int outline,
                       engine::Color outlineColor) {
  Surface letters = renderLine(font, text, color);
  if (!letters || outline == 0) return letters;
  TTF_SetFontOutline(&font, outline);
  Surface outlined = renderLine(font, text, outlineColor);
  SDL_Rect inside{outline, outline, 0, 0};
  if (outlined) SDL_BlitSurface(letters.get(), nullptr, outlined.get(), &inside);
  return outlined;
}

// The size of a line as `renderOutlined` makes it, without making it.
std::optional<SDL_Point> sizeOfLine(TTF_Font& font, std::string_view text, int outline) {
  SDL_Point size{};
  TTF_SetFontOutline(&font, outline);
  const bool measured = TTF_SizeUTF8(&font, std::string(text).c_str(), &size.x, &size.y) == 0;
  TTF_SetFontOutline(&font, 0);
  if (!measured || size.x == 0) return std::nullopt;
  return size;
}

using Font = Owned<TTF_Font, TTF_CloseFont>;

}  // namespace

SdlAssets::SdlAssets(std::filesystem::path directory, engine::Log& log, Window window)
    : directory_(std::move(directory)),
      window_(std::move(window)),
      reports_(std::make_shared<Reports>(Reports{.log = log})) {
  if (TTF_Init() != 0) throw SdlError("cannot start the font renderer");
}

SdlAssets::~SdlAssets() { TTF_Quit(); }

std::shared_ptr<const engine::Texture> SdlAssets::loadPicture(std::string_view name) {
  std::shared_ptr<Picture> picture;
  std::string file(name), lackingLarge;
  const SDL_Point window = window_();
  if (const int density = pictureDensityFor(window); density != 1) {
    const std::string large = std::to_string(density) + "x/" + file;
    if (auto content = readFile(large)) {
      picture = pictureFromPng(std::move(*content), density, window);
    }
    (picture ? file : lackingLarge) = large;
  }
  if (!picture) picture = pictureFromPng(readFile(name).value_or(""));
  // The engine reports a picture that is missing altogether.
  if (!picture) return nullptr;
  if (!lackingLarge.empty()) reports_->once(lackingLarge);
  picture->whenBroken([reports = reports_, file] { reports->once(file); });
  decoder_.add(picture);
  return picture;
}

void SdlAssets::Reports::once(std::string_view name) {
  if (reported.emplace(name).second) log.error("missing or broken asset: " + std::string(name));
}

// At a density above 1 the letters are drawn that much larger, and centred on a line whose sides
// are that many times those of the design line, so that its size is the same.
std::shared_ptr<const engine::Texture> SdlAssets::renderText(std::string_view text,
                                                             const engine::TextStyle& style) {
  const SDL_Point window = window_();
  const int density = pictureDensityFor(window);
  const std::filesystem::path path = directory_ / style.font;
  const Font font(TTF_OpenFont(path.c_str(), style.size * density));
  if (!font) return nullptr;
  SDL_Point size{};
  if (density != 1) {
    const Font designFont(TTF_OpenFont(path.c_str(), style.size));
    const auto designSize =
        designFont ? sizeOfLine(*designFont, text, style.outlineWidth) : std::nullopt;
    if (!designSize) return nullptr;
    size = {designSize->x * density, designSize->y * density};
  }
  const Surface blended =
      renderOutlined(*font, text, style.color, style.outlineWidth * density, style.outlineColor);
  if (!blended) return nullptr;
  const std::shared_ptr<SDL_Surface> line(SDL_ConvertSurfaceFormat(blended.get(), kPixelFormat, 0),
                                          SDL_FreeSurface);
  if (!line) return nullptr;
  if (density == 1) size = {line->w, line->h};
  const SDL_Point shift{(size.x - line->w) / 2, (size.y - line->h) / 2};
  const auto rows = [line, shift](int y, std::span<Uint32> row) {
    std::ranges::fill(row, 0);
    const int from = y - shift.y;
    if (from < 0 || from >= line->h) return;
    const auto* source =
        reinterpret_cast<const Uint32*>(static_cast<char*>(line->pixels) + from * line->pitch);
    const int left = std::max(0, shift.x), first = std::max(0, -shift.x);
    const int count = std::min(static_cast<int>(row.size()) - left, line->w - first);
    if (count > 0) std::copy_n(source + first, count, row.begin() + left);
  };
  const auto perUnit = static_cast<float>(density);
  const engine::Size units{static_cast<float>(size.x) / perUnit,
                           static_cast<float>(size.y) / perUnit};
  return std::make_shared<Picture>(size.x, size.y, rows, density, windowScaleFor(units, window));
}

// Mostly in one read, into room of its size: a scene asks for many files in one step.
std::optional<std::string> SdlAssets::readFile(std::string_view name) {
  const std::filesystem::path path = directory_ / name;
  std::error_code error;
  // Missing, or a directory.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::string content(size, '\0');
  file.read(content.data(), static_cast<std::streamsize>(size));
  content.resize(static_cast<std::size_t>(file.gcount()));
  // One that grew since it was measured is read to its end.
  std::array<char, kReadBlock> more;
  while (file) {
    file.read(more.data(), more.size());
    content.append(more.data(), static_cast<std::size_t>(file.gcount()));
  }
  if (file.bad() || content.empty()) return std::nullopt;
  return content;
}

}  // namespace host
