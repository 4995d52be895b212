// Cleans the room, works through the tank's steps, tries every decoration once, and leaves.
#include "players/cleaning_player.h"
#include "scenes/pets/aquarium/tank_scene.h"
#include "support/player.h"

namespace sparkle::test {
namespace {

using namespace aquarium;

constexpr std::string_view kNet = "Fishing_Net_Use.png";

// A tab's button and the thumbs that are looked for behind it.
struct Page {
  std::string_view button;
  std::vector<std::string> thumbs;
};
const Page kPages[] = {
    {"DecorationObjectsBtn.png",
     {"PropsThumb_1.png", "PropsThumb_2.png", "PropsThumb_3.png", "PropsThumb_4.png",
      "PropsThumb_5.png"}},
    {"DhakkanBtn.png",
     {"DhakkanThumb_6.png", "DhakkanThumb_2.png", "DhakkanThumb_3.png", "DhakkanThumb_4.png",
      "DhakkanThumb_5.png"}},
    {"OtherObjectsBtn.png",
     {"ThumbSnack.png", "ThumbFish.png", "ThumbDragon.png", "ThumbStar.png"}},
};

// Takes the net, from its thumb if need be, and brings its bag to `target`.
Gesture netAt(const Sight& sight, const Node& target) {
  if (Gesture tap = sight.grab("Fishing_net_thumb.png")) return tap;
  // The net is held by its handle, so the finger goes 175 by 40 design units off the middle of the
  // target, which puts the bag there. The clamp keeps the finger on the screen, so near an edge
  // the bag may stop short.
  const Vec2 handle = centreOf(target) + sight.reach({175, 40});
  return sight.grab(kNet).to(Rect::of(sight.screen().size()).clamp(handle));
}

// Goes after the first fish, in index order, that is still shown. With none shown the gesture is
// empty and the player waits.
Gesture catchFish(const Sight& sight) {
  const Shoal& fish = dynamic_cast<const TankScene&>(sight.scene()).TankFish;
  for (std::size_t i = 0; i < kFishCount; ++i) {
    if (sight.isShown(fish[i])) return netAt(sight, fish[i]);
  }
  return {};
}

// A net that stays held can be lost over an edge; then any drag brings it back.
Gesture fetchFish(const Sight& sight) {
  const Sprite& bowl = sight.sprite("Fish_Bowl_Back.png");
  if (Gesture drag = netAt(sight, bowl)) return drag;
  // Reached only when neither the thumb nor the net can be grabbed. The drag starts on the bowl
  // itself and ends where the net's handle would be.
  return sight.grab(bowl).to(centreOf(bowl) + sight.reach({175, 40}));
}

// The pipe is pressed inside the hand's box, so nothing is done until the hand shows. Either of
// the pipe's two pictures may be up, hence the choice.
Gesture turnTap(const Sight& sight) {
  const Sprite* hand = sight.shown("Hand.png");
  if (!hand) return {};
  const Sprite* pipe = sight.shown("WaterPipe1.png");
  return sight.grab(pipe ? *pipe : sight.sprite("WaterPipe2.png"), sceneBox(*hand));
}

// Picks up where the last call stopped, because tried thumbs are kept in the sight's memory. If
// PropsThumb_1.png cannot be seen, its page's button is tapped and nothing is counted, so the next
// call looks for the same thumb again. Once all 14 are counted, the player asks to leave.
Gesture decorate(const Sight& sight) {
  for (const Page& page : kPages) {
    for (const std::string& thumb : page.thumbs) {
      if (sight.memory.counts.contains(thumb)) continue;
      Gesture tap = sight.grab(thumb);
      if (!tap) return sight.grab(page.button);
      ++sight.memory.counts[thumb];
      return tap;
    }
  }
  sight.memory.wantsToLeave = true;
  return {};
}

// Gives one gesture for the tank's current stage; an empty one means waiting, as in any stage not
// listed.
Gesture playTank(const Sight& sight) {
  const auto centre = [&](std::string_view picture) { return centreOf(sight.sprite(picture)); };
  switch (sight.stage()) {
    case kLiftLid: return sight.shown("Hand.png") ? sight.grab("A_Top.png") : Gesture{};
    case kCatchFish: return catchFish(sight);
    case kCarryToBowl: return netAt(sight, sight.sprite("Fish_Bowl_Back.png"));
    case kDrain:
    case kStopDraining:
    case kRefill:
    case kStopFilling: return turnTap(sight);
    case kThrowGarbage: return sight.grab("A_Garbage.png").to(centre("DustbinUp.png"));
    case kSpray: return sight.grab("WaterSpray.png").rub(centre("A_Front_part.png"));
    case kSponge: return sight.grab("SpongeUse.png").rub(centre("A_Front_part.png"));
    // The open tube's nozzle lies below and left of the finger.
    case kGlue:
      return sight.grab(sight.shown("GlueTube.png") ? "GlueTube.png" : "Giue_Tube.png")
          .to(centre("Glass_Broken.png") + sight.reach({78, 79}));
    case kNetFromBowl: return fetchFish(sight);
    // The net is only taken here, with no target to drag it to.
    case kReturnFish: return sight.grab(kNet);
    case kDecorate: return decorate(sight);
    default: return {};
  }
}

const PlayerOf kPlayers[] = {{SceneId::kAquariumView, playCleaning},
                             {SceneId::kLevelAquerium, playTank}};

}  // namespace
}  // namespace sparkle::test
