/*
 * Turns the look of a screen into presses that could land on what is seen. A Sight lists the
 * sprites on show from back to front when it is built. A grab spreads a grid of points over a
 * sprite's box, drops those that are out of reach, too faint or covered, and picks one of the
 * rest, mostly near the middle. The list holds plain pointers and is not refreshed, so build a new
 * Sight once the scene has moved on.
 */
#include "support/sight.h"

#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace sparkle::test {
namespace {

// Opacity times alpha, out of 255, from which a pixel can be seen, and from which it hides others.
constexpr int kSeen = 96;
// Between the two limits a pixel can be grabbed but does not block what lies behind it, such as
// one of strength 200.
constexpr int kHiding = 240;
constexpr int kGridLines = 16;
// How near to a hint hand, in design units, a tap counts as a tap on what it points at.
constexpr float kHandReach = 60;

// A picture's alpha channel, bottom row first.
struct AlphaMap {
  int width = 0;
  std::vector<std::uint8_t> alpha;
};

AlphaMap loadAlpha(const std::string& picture) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const Surface file(IMG_Load((assetDirectory() / picture).c_str()), SDL_FreeSurface);
  if (!file) return {};
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which is why alpha
  // is at 4 * x + 3 below.
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  AlphaMap map{rgba->w, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h)};
  std::uint8_t* next = map.alpha.data();
  // The surface starts with its top row while a sprite's y runs upwards, so the rows are stored in
  // reverse. Rows lie `pitch` bytes apart, which can be more than 4 * width.
  for (long y = rgba->h - 1; y >= 0; --y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) *next++ = row[4 * x + 3];
  }
  return map;
}

bool isHand(const Sprite& sprite) {
  return sprite.picture() == "Handd.png" || sprite.picture() == "Hand.png";
}

bool isPartOf(const Node& node, const Node& whole) {
  return &node == &whole || (node.parent() && isPartOf(*node.parent(), whole));
}

// An even spread of points over a box, those nearest to its centre first.
std::vector<Vec2> gridOver(const Rect& box) {
  std::vector<Vec2> points;
  if (box.width() <= 0 || box.height() <= 0) return points;
  // The middle of each of 16 equal strips: over a width of 160 the points run from 5 to 155, so
  // none falls on the edge.
  const auto share = [](int line) { return (static_cast<float>(line) + 0.5f) / kGridLines; };
  for (int row = 0; row < kGridLines; ++row) {
    for (int column = 0; column < kGridLines; ++column) {
      points.push_back(
          {box.left + box.width() * share(column), box.bottom + box.height() * share(row)});
    }
  }
  // Stable, so that points at equal distance keep their order and a seed leads to the same pick
  // each time.
  std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - box.centre()).length(); });
  return points;
}

// A child aims at the middle, more or less.
Vec2 aimAt(const std::vector<Vec2>& points, SeededRandom& random) {
  // The inner draw sets how far down the list the outer one may go, which favours the front. With
  // four points and even draws, the first is picked 25 times in 48 and the last 3 times. The list
  // must not be empty.
  return points[random.below(random.below(static_cast<int>(points.size())) + 1)];
}

std::vector<Sprite*> spritesOnShow(Screen& screen) {
  std::vector<Sprite*> sprites;
  screen.visitVisible([&](Node& node, const engine::Affine& toScreen) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->opacity() > 0 &&
        toScreen(Rect::of(sprite->size())).intersects(Rect::of(screen.size()))) {
      sprites.push_back(sprite);
    }
  });
  return sprites;
}

}  // namespace

int strengthAt(const Sprite& sprite, Vec2 scenePoint) {
  static std::map<std::string, AlphaMap> maps;
  const auto pixel = (sprite.toScene() * sprite.mirror()).unmap(scenePoint);
  // The box is shrunk a little so that a point on the far edge does not become an index one past
  // the last pixel: in a picture 100 wide, x stays below 100.
  if (!pixel || !Rect::of(sprite.size()).grown(-0.01f).contains(*pixel)) return 0;
  // Each picture is read once and kept for the life of the process. One that fails to load is kept
  // as an empty map, which counts as fully transparent.
  if (!maps.contains(sprite.picture())) maps[sprite.picture()] = loadAlpha(sprite.picture());
  const AlphaMap& map = maps[sprite.picture()];
  if (map.alpha.empty()) return 0;
  const int index = static_cast<int>(pixel->y) * map.width + static_cast<int>(pixel->x);
  return map.alpha[index] * sprite.opacity() / 255;
}

Sprite* findSprite(Screen& screen, std::string_view picture) {
  Sprite* found = nullptr;
  for (Sprite* sprite : spritesOnShow(screen)) {
    // No early exit: the sprites come back to front, so the last match is the frontmost.
    if (sprite->picture() == picture) found = sprite;
  }
  screen.visitAll([&](Node& node) {
    auto* sprite = found ? nullptr : dynamic_cast<Sprite*>(&node);
    if (sprite && sprite->picture() == picture) found = sprite;
  });
  return found;
}

Sight::Sight(Screen& screen, SeededRandom& random, Memory& memory)
    : random(random), memory(memory), screen_(screen) {
  std::ranges::copy(spritesOnShow(screen), std::back_inserter(backToFront_));
}

const Sprite& Sight::sprite(std::string_view picture) const {
  const Sprite* found = findSprite(screen_, picture);
  if (!found) throw std::out_of_range("no sprite shows " + std::string(picture));
  return *found;
}

const Sprite* Sight::shown(std::string_view picture) const {
  const auto found =
      std::ranges::find(backToFront_.rbegin(), backToFront_.rend(), picture, &Sprite::picture);
  return found == backToFront_.rend() ? nullptr : *found;
}

bool Sight::isShown(const Sprite& sprite) const {
  return std::ranges::count(backToFront_, &sprite) > 0;
}

std::vector<const Sprite*> Sight::all(std::string_view picture) const {
  std::vector<const Sprite*> sprites;
  screen_.visitAll([&](const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->picture() == picture) sprites.push_back(sprite);
  });
  return sprites;
}

Gesture Sight::grab(std::string_view picture) const {
  const Sprite* sprite = shown(picture);
  return sprite ? grab(*sprite) : Gesture{};
}

Gesture Sight::grab(const Sprite& sprite) const { return grab(sprite, sceneBox(sprite)); }

Gesture Sight::grab(const Sprite& sprite, const Rect& tapBox) const {
  const auto place = std::ranges::find(backToFront_, &sprite);
  if (place == backToFront_.end()) return {};
  auto points = gridOver(sceneBox(sprite).overlap(tapBox).overlap(Rect::of(screen_.size())));
  // The look through the sprites in front comes last, as it may read the alpha of many pictures
  // for one point.
  std::erase_if(points, [&](Vec2 point) {
    return !canTouch(point) || strengthAt(sprite, point) < kSeen ||
           isCovered(place - backToFront_.begin(), point);
  });
  if (points.empty()) return {};
  return {sprite.picture(), aimAt(points, random)};
}

Gesture Sight::underHand(const Rect& tapBox) const {
  for (const Sprite* hand : backToFront_) {
    if (!isHand(*hand)) continue;
    // What the hand points at may have no picture, so neither alpha nor cover is tested here. At a
    // MinScale of 0.5 the hand's box grows by 30 on each side.
    auto points =
        gridOver(sceneBox(*hand).grown(kHandReach * screen_.layout().MinScale).overlap(tapBox));
    std::erase_if(points, [&](Vec2 point) { return !canTouch(point); });
    if (!points.empty()) return {hand->picture(), aimAt(points, random)};
  }
  return {};
}

// The settings button takes every tap inside its box.
bool Sight::canTouch(Vec2 point) const {
  const auto* activity = dynamic_cast<const SceneBase*>(&screen_);
  return Rect::of(screen_.size()).contains(point) &&
         !(activity && activity->menu().SettingsButton.contains(point));
}

bool Sight::isCovered(std::size_t index, Vec2 point) const {
  const Sprite& sprite = *backToFront_[index];
  while (++index < backToFront_.size()) {
    const Sprite& above = *backToFront_[index];
    // A hint hand does not count as cover, and neither do the sprite's own descendants, which are
    // drawn over it but belong to it.
    if (!isHand(above) && !isPartOf(above, sprite) && strengthAt(above, point) >= kHiding)
      return true;
  }
  return false;
}

}  // namespace sparkle::test
