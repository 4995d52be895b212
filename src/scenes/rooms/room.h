// A room to clean: garbage, floor, cobwebs, walls and fallen things, and then a tap on the broken
// thing that leads to its repair. Each room is a RoomLayout in a file of its own.
#pragma once

#include "scenes/mechanics/cleaning/dustbin.h"
#include "scenes/mechanics/cleaning/families.h"
#include "scenes/mechanics/cleaning/put_away_stage.h"
#include "scenes/mechanics/cleaning/tap_stage.h"
#include "scenes/mechanics/cleaning/wall_stages.h"

namespace sparkle::cleaning::rooms {

struct Furnishing {
  Prop prop;
  // The broken thing that the child taps at the end. A room has one.
  bool isExitItem = false;
  std::optional<ChildProp> shadow{};
};

struct RoomLayout {
  SceneId id;
  std::string_view background;
  std::span<const Furnishing> furnishings;
  MeterPlace meter{};

  BinPlace bin;
  Family garbage;
  Family floorDirt;
  ToolRow dirtTool = DirtBrush;
  Family floorWater;
  ToolRow waterTool = WaterBrush;
  Family webs;
  Family stains;
  int triggerZ = kTriggerBehind;
  // A room without any skips their stage.
  Objects objects{};
  // Adds stages of the room's own before the exit.
  void (*addEpisode)(CleaningScene&) = nullptr;
  Exit exit;
};

inline constexpr MeterPlace kLowerMeter{.at = {600, 575}};

// The dirt brush of a room that lets the child take it on its way in.
constexpr ToolRow catchableDirtBrush(Seconds wait = DirtBrush.wait) {
  ToolRow brush = DirtBrush;
  brush.wait = wait;
  brush.canBeCaught = true;
  return brush;
}

class Room final : public CleaningScene {
 public:
  Room(Game& game, const RoomLayout& room);

 private:
  // Gives the ExitItem.
  const Sprite& furnish(const RoomLayout& room);
  void skipPutAway();
};

extern const RoomLayout BedRoom, BathView, HallRoomView, KitchenView, ToyView, GardenView,
    LivingRoom, GuestRoom, DrawingRoom;

}  // namespace sparkle::cleaning::rooms
