// PutAway: fallen things go back where they belong. A thing in the hand stands upright, and its
// outline shows.
#pragma once

#include "scenes/mechanics/cleaning/carry_stage.h"

namespace sparkle::cleaning {

inline constexpr int StagePutAway = 8;

struct ObjectPictures {
  std::string_view fallen{};
  std::string_view upright{};
  std::string_view shadow{};
};

// One object. All but its points is only for an object that departs from the others.
struct ObjectRow {
  Stretched at;
  Vec2 hint;
  Stretched belongs;
  // It has no upright picture.
  bool keepsPicture = false;
  ObjectPictures pictures{};
  // Usually 880 plus the object's number.
  std::optional<int> dragCode{};
};

enum class ObjectHints { kAllAtOnce, kOneAtATime };

struct Objects {
  // Object k shows numbered(stem, k) of each.
  ObjectPictures stems{};
  Sizing scale = 0.6f;
  ObjectHints hints = ObjectHints::kAllAtOnce;
  std::span<const ObjectRow> rows{};
};

// Ends by arming the following stage, without presenting it.
class PutAwayStage final : public CarryStage {
 public:
  // How long the room is left to settle before the child's turn.
  static constexpr Seconds kPause = 1.75s;

  PutAwayStage(CleaningScene& scene, int number, const Objects& objects);

  void present() override;
  void arm() override;
  const Node& targetOf(std::size_t piece) const override { return objects_[piece].ObjectShadow; }

 private:
  struct Object {
    std::string fallen;
    std::string upright;
    Sprite& ObjectShadow;
    int dragCode;
  };

  int dragCodeOf(std::size_t piece) const override { return objects_[piece].dragCode; }
  void taken(std::size_t piece) override;
  void dropped(std::size_t piece) override;
  void putBack(std::size_t piece) override;

  void SetObjHintShow() const { pieces_.showHint(ObjectHintIndex); }
  void ChangeZorder();
  void ObjectComplet();

  ObjectHints hints_;
  std::vector<Object> objects_;
  // Follows the number of objects put away, whichever they were.
  std::size_t ObjectHintIndex = 0;
};

}  // namespace sparkle::cleaning
