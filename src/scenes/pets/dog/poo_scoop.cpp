/*
 * Queues three stages on a cleaning scene: the dustbin's arrival, the scooping of the piles into
 * it, and a last one that only calls the scene's handOver().
 */
#include "scenes/pets/dog/poo_scoop.h"

#include "scenes/mechanics/cleaning/scoop_stage.h"

namespace sparkle::dog {
namespace {

using namespace cleaning;

constexpr int kPooDone = 1;

constexpr Vec2 kPileHint[] = {{48, 48}};
constexpr Family kPiles{.stem = {}, .z = 12, .hints = kPileHint, .hintSizes = {.first = 1.7f}};

constexpr Scoop kScooper{.picture = "PooDust.png",
                         .loaded = "PooDust2.png",
                         .anchor = {0.85f, 0.85f},
                         .blade = {-100, -110}};

}  // namespace

const Dustbin& addPooScoop(CleaningScene& scene, std::span<const ItemRow> PooPiles) {
  // The bin is taken from the stage that brings it in, so this stage has to be added before the
  // scooping one.
  const Dustbin& bin = scene.addStage<BinsInStage>(StageScoopBinIn, kLeftBin).bin;
  scene.addStage<ScoopStage>(StageScoop, kPiles.of(PooPiles), kScooper, bin);
  scene.addStage<ScriptedStage>(kPooDone, [&scene] { scene.handOver(); });
  return bin;
}

}  // namespace sparkle::dog
