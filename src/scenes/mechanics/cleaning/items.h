// A family of things to clean or carry, such as the cobwebs of a room: as a table, and as sprites
// that each have a marker, their ItemHint.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "scenes/kit/screen.h"

namespace sparkle::cleaning {

// One item. All but its place is only for an item that departs from its family.
struct ItemRow {
  Stretched at;
  std::string_view picture{};
  std::optional<Vec2> hint{};
  bool flipY = false;
  float rotation = 0;
  // Where its stars appear.
  std::optional<Stretched> burst{};
  // Where a wall stain's water drop lies.
  std::optional<Stretched> drop{};
  // It lies on furniture that keeps its shape, and so follows the uniform rule.
  bool isUniform = false;

  constexpr Place place() const { return isUniform ? Place(Uniform{at.x, at.y}) : Place(at); }
};

// How large a family's markers are, and the two sizes between which they pulse.
struct HintSizes {
  float resting = 1.5f;
  float first = 1.3f;
  float second = 1.5f;
};

inline constexpr HintSizes kLargeHints{.first = 1.6f, .second = 1.8f};

struct Family {
  // Item k shows numbered(stem, k).
  std::string_view stem;
  Sizing scale = 0.6f;
  int z = 0;
  // Where each item's marker lies in its picture. A single point serves them all.
  std::span<const Vec2> hints{};
  HintSizes hintSizes{};
  // The markers are sprites of the scene at the water drops, for stains as large as a wall.
  bool hintsAtDrops = false;
  // The stars for a finished item.
  std::string_view burst{};
  std::span<const ItemRow> rows{};

  constexpr Family of(std::span<const ItemRow> items) const {
    Family family = *this;
    family.rows = items;
    return family;
  }
  constexpr Family sized(Sizing sizing) const {
    Family family = *this;
    family.scale = sizing;
    return family;
  }
};

enum class ItemFlag { kPending, kDone };

struct Item {
  Sprite& sprite;
  Sprite& ItemHint;
  Place home;
  Stretched burst;
  ItemFlag flag = ItemFlag::kPending;

  bool isPending() const { return flag == ItemFlag::kPending; }
};

// A copy refers to the same sprites, and has flags of its own.
class Items {
 public:
  // Builds the family's rows.
  Items(Screen& screen, const Family& family);

  // Builds one more.
  Item& add(const ItemRow& row);

  const Family& family() const { return family_; }
  std::size_t size() const { return items_.size(); }
  Item& operator[](std::size_t index) { return items_[index]; }
  const Item& operator[](std::size_t index) const { return items_[index]; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  // Sets every marker pulsing afresh, hidden ones too.
  void HintPulse() const;
  // Shows the marker of the item with this number, counted from 1, if there is such an item.
  void showHint(std::size_t number) const;
  void showPendingHints() const;
  void hideHints() const;
  // Makes what is left of the items transparent.
  void clearAway() const;

 private:
  Sprite& addHint(Sprite& item, const ItemRow& row) const;

  Screen& screen_;
  Family family_;
  std::vector<Item> items_;
};

}  // namespace sparkle::cleaning
