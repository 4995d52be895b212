/*
 * Damages PNG files of the game in known ways and checks what is then loaded, drawn and logged.
 * The helpers take a file apart into chunks, change its image data, compressed or as plain rows,
 * and put it together with right checksums, so that the fault shows only in decoding. Such a
 * picture still loads but draws nothing, while one with a wrong chunk checksum is refused on
 * loading. The tests write the files into a scratch directory, read them through SdlAssets and
 * count pixels on an offscreen SdlCanvas.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "host/desktop/sdl_assets.h"
#include "host/desktop/sdl_canvas.h"
#include "scratch_directory.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using sparkle::test::FakeLog;
using sparkle::test::Lines;

// A file that cannot be opened gives an empty string and no error.
std::string gamePicture(const std::string& name) {
  std::ifstream file(sparkle::test::assetDirectory() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// Reads the first four bytes, so the view must hold at least four.
std::uint32_t bigEndian(std::string_view bytes) {
  return png_get_uint_32(reinterpret_cast<const png_byte*>(bytes.data()));
}

// The other way round: 13 becomes the bytes 0, 0, 0, 13.
std::string bigEndian(std::uint32_t value) {
  std::string bytes(4, '\0');
  png_save_uint_32(reinterpret_cast<png_byte*>(bytes.data()), value);
  return bytes;
}

// A chunk is the length of its data, a name of four letters, the data and a checksum. The checksum
// covers name and data but not the length, so those two are joined before it is taken.
std::string chunk(std::string_view name, std::string_view data) {
  std::string named = std::string(name).append(data);
  const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(named.data()), named.size());
  return bigEndian(static_cast<std::uint32_t>(data.size())) + named +
         bigEndian(static_cast<std::uint32_t>(crc));
}

// A PNG file of the game whose compressed data are changed by `damage`, with every checksum of
// its chunks made right again.
std::string withCompressedData(const std::string& png,
                               const std::function<void(std::string&)>& damage) {
  constexpr std::size_t kSignature = 8;
  std::string before, compressed, after;
  // A chunk takes 12 bytes beside its data: 4 each for length, name and checksum. With 13 bytes of
  // data, the next one starts 25 bytes further on.
  for (std::size_t at = kSignature; at < png.size();) {
    const std::size_t length = bigEndian(png.substr(at, 4));
    const std::string name = png.substr(at + 4, 4);
    // The data may be spread over several IDAT chunks that form one stream, so they are joined and
    // later written as a single chunk. The other chunks are copied whole and keep their side of
    // the data.
    if (name == "IDAT") {
      compressed += png.substr(at + 8, length);
    } else {
      (compressed.empty() ? before : after) += png.substr(at, length + 12);
    }
    at += length + 12;
  }
  damage(compressed);
  return png.substr(0, kSignature) + before + chunk("IDAT", compressed) + after;
}

// The same with the pixel rows, filter bytes and all, changed by `damage` and compressed again, at
// `level`.
std::string withRows(const std::string& png, const std::function<void(std::string&)>& damage,
                     int level = Z_DEFAULT_COMPRESSION) {
  // A failed ASSERT leaves just this lambda: the test is marked as failed, but a file is still put
  // together from what `compressed` then holds.
  return withCompressedData(png, [&](std::string& compressed) {
    // Of 8 bits a channel, RGB or RGBA, as the game's pictures are.
    const std::size_t header = 8 + 8;
    // The header's data begin 16 bytes in, after the signature and the chunk's length and name.
    // Width and height take 4 bytes each, then come the bit depth and, at offset 9, the colour
    // type.
    const std::size_t width = bigEndian(png.substr(header, 4));
    const std::size_t height = bigEndian(png.substr(header + 4, 4));
    const std::size_t channels = png[header + 9] == PNG_COLOR_TYPE_RGBA ? 4 : 3;
    // A filter byte goes before the pixels of each row, so a row of 10 RGB pixels takes 31 bytes.
    std::string rows((channels * width + 1) * height, '\0');
    // Goes in as the room there is and comes back as the length decoded.
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                         reinterpret_cast<const Bytef*>(compressed.data()), compressed.size()),
              Z_OK);
    ASSERT_EQ(size, rows.size()) << "not a picture of 8-bit RGB or RGBA";
    damage(rows);
    // compress2 needs room for the worst case; the string is cut to the true length afterwards. As
    // the rows are compressed at their changed length, the stream itself is valid even where rows
    // are missing.
    compressed.resize(compressBound(rows.size()));
    uLongf compressedSize = compressed.size();
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(compressed.data()), &compressedSize,
                        reinterpret_cast<const Bytef*>(rows.data()), rows.size(), level),
              Z_OK);
    compressed.resize(compressedSize);
  });
}

// Kinds of damage that the chunks' checksums do not show, as a tool that writes a file wrongly
// would leave it.
const std::map<std::string, std::function<std::string(const std::string&)>> kDamage = {
    {"bad compressed data",
     [](const std::string& png) {
       return withCompressedData(png, [](std::string& data) { data[data.size() / 2] ^= 0x5a; });
     }},
    // Stored as it is, a changed byte still decodes: only the data's own checksum tells.
    {"a changed byte of data stored uncompressed",
     [](const std::string& png) {
       // Changes no row: this pass only swaps the compressed stream for a stored one.
       const std::string stored = withRows(
           png, [](std::string&) {}, Z_NO_COMPRESSION);
       return withCompressedData(stored, [](std::string& data) { data[data.size() / 2] ^= 0x5a; });
     }},
    {"compressed data cut short",
     [](const std::string& png) {
       // The first two thirds stay, so the stream breaks off before its end mark and its checksum.
       return withCompressedData(png, [](std::string& data) { data.resize(data.size() * 2 / 3); });
     }},
    {"rows missing",
     [](const std::string& png) {
       // The stream ends properly, but holds half of what the header's height calls for.
       return withRows(png, [](std::string& rows) { rows.resize(rows.size() / 2); });
     }},
    {"a row cut short",
     [](const std::string& png) {
       return withRows(png, [](std::string& rows) { rows.resize(rows.size() - 7); });
     }},
};

constexpr float kScreen = 64;

// How many pixels are not white where `picture` is drawn over white to fill the screen.
int pixelsNotWhite(SdlCanvas& canvas, const engine::Texture& picture) {
  static const auto white = std::make_shared<Picture>(
      16, 16, [](int, std::span<Uint32> row) { std::ranges::fill(row, 0xffffffff); });
  const auto filling = [](const engine::Texture& texture) {
    const engine::Size size = texture.size();
    // Scales by width and height apart: a picture 128 wide and 32 high is halved across and
    // doubled upwards.
    return engine::Affine{{kScreen / size.width, 0}, {0, kScreen / size.height}};
  };
  canvas.clear();
  // The white goes down first, so a picture that draws nothing leaves the count at 0.
  canvas.draw(*white, engine::Rect::of(white->size()), filling(*white), {});
  canvas.draw(picture, engine::Rect::of(picture.size()), filling(picture), {});
  const Surface frame = canvas.readPixels();
  int count = 0;
  for (int y = 0; y < frame->h; ++y) {
    // Rows lie `pitch` bytes apart, which can be more than three bytes for each pixel.
    const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
    for (int x = 0; x < frame->w; ++x) {
      count += row[3 * x] != 255 || row[3 * x + 1] != 255 || row[3 * x + 2] != 255;
    }
  }
  return count;
}

TEST(PictureFiles, DataThatCannotBeDecodedWholeAreReportedOnceAndDrawnAsNothing) {
  SdlCanvas canvas({kScreen, kScreen}, WindowMode::kOffscreen);
  canvas.open("", {8, 8, 8, 8, 16, 8, 0});
  const ScratchDirectory directory;
  const std::string good = gamePicture("YesBtn.png");
  directory.write("good.png", good);
  // Each file is named after its damage, so one string serves as file name, failure message and
  // part of the expected log line.
  for (const auto& [damage, make] : kDamage) directory.write(damage, make(good));
  FakeLog log;
  SdlAssets assets(directory.path, log);
  const auto whole = assets.loadPicture("good.png");
  ASSERT_TRUE(whole);
  // Without this, the zeros below would prove nothing: a whole picture has to leave its mark on
  // the white.
  ASSERT_GT(pixelsNotWhite(canvas, *whole), 0);
  for (const auto& [damage, make] : kDamage) {
    log.errors.clear();
    // Its size is known before a pixel is decoded.
    const auto picture = assets.loadPicture(damage);
    ASSERT_TRUE(picture) << damage;
    EXPECT_EQ(picture->size(), whole->size()) << damage;
    EXPECT_EQ(pixelsNotWhite(canvas, *picture), 0) << damage;
    EXPECT_EQ(pixelsNotWhite(canvas, *picture), 0) << damage;
    // Drawn twice and then loaded afresh, the picture must still have been reported just once.
    EXPECT_EQ(pixelsNotWhite(canvas, *assets.loadPicture(damage)), 0) << damage;
    EXPECT_EQ(log.errors, Lines{"missing or broken asset: " + damage});
  }
}

// A picture of the large set is decoded on one thread and cut into tiles on others.
TEST(PictureFiles, ABrokenPictureOfTheLargeSetIsReportedByItsPlaceThere) {
  SdlCanvas canvas({kScreen, kScreen}, WindowMode::kOffscreen);
  canvas.open("", {8, 8, 8, 8, 16, 8, 0});
  const ScratchDirectory directory;
  std::filesystem::create_directory(directory.path / "2x");
  directory.write("Bed.png", gamePicture("BedRoomBG.png"));
  const std::string large = gamePicture("2x/BedRoomBG.png");
  for (const auto& [damage, make] : kDamage) directory.write("2x/" + damage, make(large));
  FakeLog log;
  // The function gives the window's size in pixels. At this one the large set is read, as the
  // `2x/` in the logged name shows.
  SdlAssets assets(directory.path, log, [] { return SDL_Point{2272, 1280}; });
  for (const auto& [damage, make] : kDamage) {
    log.errors.clear();
    // A whole picture of the same name lies in the design set, yet nothing is to be drawn: damage
    // that shows only in decoding does not bring this one in.
    directory.write(damage, gamePicture("BedRoomBG.png"));
    const auto picture = assets.loadPicture(damage);
    ASSERT_TRUE(picture) << damage;
    EXPECT_EQ(pixelsNotWhite(canvas, *picture), 0) << damage;
    EXPECT_EQ(log.errors, Lines{"missing or broken asset: 2x/" + damage});
  }
}

TEST(PictureFiles, APictureMissingOrBrokenInTheLargeSetIsTakenFromTheDesignSetAndReportedOnce) {
  const ScratchDirectory directory;
  std::filesystem::create_directory(directory.path / "2x");
  const std::string design = gamePicture("YesBtn.png");
  std::string flawed = gamePicture("2x/YesBtn.png");
  // One flipped bit with the checksums left alone, so the fault is found on loading, when the
  // design set can still step in.
  flawed[flawed.size() / 2] ^= 1;
  for (const char* name : {"missing.png", "flawed.png", "good.png"}) directory.write(name, design);
  directory.write("2x/flawed.png", flawed);
  directory.write("2x/good.png", gamePicture("2x/YesBtn.png"));
  FakeLog log;
  SdlAssets assets(directory.path, log, [] { return SDL_Point{2272, 1280}; });
  // All three pictures must have this size, whichever set they come from.
  const engine::Size size = SdlAssets(directory.path, log).loadPicture("good.png")->size();
  // The second round loads the same names again and must add nothing to the log.
  for (int time = 0; time < 2; ++time) {
    for (const char* name : {"missing.png", "flawed.png", "good.png"}) {
      const auto picture = assets.loadPicture(name);
      ASSERT_TRUE(picture) << name;
      EXPECT_EQ(picture->size(), size) << name;
    }
  }
  // The engine reports a picture missing from both.
  EXPECT_FALSE(assets.loadPicture("nowhere.png"));
  EXPECT_EQ(log.errors, (Lines{"missing or broken asset: 2x/missing.png",
                               "missing or broken asset: 2x/flawed.png"}));
}

TEST(PictureFiles, MissingFilesAndThoseWhoseChecksumsFailGiveNothing) {
  const ScratchDirectory directory;
  // The signature is right but no chunk follows, so the first bytes alone do not give the file
  // away.
  directory.write("broken", "\x89PNG\r\n\x1a\n and no more");
  std::string png = gamePicture("YesBtn.png");
  directory.write("whole", png);
  directory.write("cut", png.substr(0, png.size() / 2));
  // `whole` and `cut` are written by now, so the flipped bit goes into `flawed` alone.
  png[png.size() / 2] ^= 1;
  directory.write("flawed", png);
  FakeLog log;
  SdlAssets assets(directory.path, log);
  EXPECT_TRUE(assets.loadPicture("whole"));
  for (const char* name : {"missing", "broken", "cut", "flawed"}) {
    EXPECT_FALSE(assets.loadPicture(name));
    // The same files are no use for making text either, and that too gives an empty result.
    EXPECT_FALSE(assets.renderText("text", {name, 20}));
  }
  directory.write("empty", "");
  std::filesystem::create_directory(directory.path / "folder");
  // An empty file and a folder give nothing, just as a missing file does.
  for (const char* name : {"missing", "empty", "folder"})
    EXPECT_FALSE(assets.readFile(name)) << name;
  // Plain reading does not look at the contents, so even a broken picture comes back byte for
  // byte.
  EXPECT_EQ(assets.readFile("broken"), directory.read("broken"));
  EXPECT_EQ(assets.readFile("whole"), directory.read("whole"));
  // What the engine reports, it leaves to the engine.
  EXPECT_EQ(log.errors, Lines{});
}

}  // namespace
}  // namespace host
