/*
 * Turns a RoomLayout into a playable scene: the furniture goes in first, then the stages from the
 * bins to the exit. The garbage stage borrows the bin that the bins' stage made, and both wall
 * stages are built from one Wall. The exit item found while furnishing is kept for the last stage.
 */
#include "scenes/rooms/room.h"

#include "scenes/mechanics/cleaning/garbage_stage.h"
#include "scenes/mechanics/cleaning/swipe_stage.h"

namespace sparkle::cleaning::rooms {
namespace {

// Behind the dustbin.
constexpr int kHandZ = 2;

}  // namespace

Room::Room(Game& game, const RoomLayout& room)
    : CleaningScene(game, {.id = room.id, .meter = room.meter}, kHandZ) {
  const Sprite& ExitItem = furnish(room);

  const Dustbin& bin = addStage<BinsInStage>(StageBinsIn, room.bin).bin;
  addStage<GarbageStage>(StageGarbage, room.garbage, bin);
  addStage<RubStage>(StageFloorDirt, room.floorDirt, room.dirtTool);
  addStage<RubStage>(StageFloorWater, room.floorWater, room.waterTool);
  addStage<SwipeStage>(StageWebs, room.webs, WebRemover);

  const Wall wall(*this, room.stains, room.stains.scale);
  addStage<SprayStage>(StageSpray, wall, SprayBottle, room.triggerZ);
  addStage<WipeStage>(StageTowel, wall, Towel);

  // A room without objects still gets a stage under StagePutAway, which merely advances and arms
  // the next one after the usual pause.
  if (room.objects.rows.empty()) {
    addStage<ScriptedStage>(StagePutAway, [this] { skipPutAway(); });
  } else {
    addStage<PutAwayStage>(StagePutAway, room.objects);
  }
  if (room.addEpisode) room.addEpisode(*this);
  addStage<ExitStage>(room.exit, ExitItem);
}

const Sprite& Room::furnish(const RoomLayout& room) {
  add(backdrop(room.background));
  const Sprite* ExitItem = nullptr;
  for (const Furnishing& furnishing : room.furnishings) {
    Sprite& sprite = add(furnishing.prop);
    if (furnishing.shadow) addTo(sprite, *furnishing.shadow);
    if (furnishing.isExitItem) ExitItem = &sprite;
  }
  // Needs a furnishing flagged isExitItem; if several are flagged, the last one wins.
  return *ExitItem;
}

void Room::skipPutAway() {
  advance();
  run(delay(PutAwayStage::kPause), armStage());
}

}  // namespace sparkle::cleaning::rooms
