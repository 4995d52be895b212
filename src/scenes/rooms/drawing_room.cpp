// The drawing room, whose guitar is broken. Before that, there is a bag to pack.
#include "scenes/rooms/bag_episode.h"
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

constexpr Furnishing kFurnishings[] = {
    {.prop = {.picture = "Flower_1.png", .at = Stretched{424, 272}, .scale = 0.6f, .z = 1}},
    {.prop = {.picture = "Gitar_Broken.png", .at = Stretched{73, 238}, .scale = 0.6f, .z = 1},
     .isExitItem = true},
    {.prop = {.picture = "Paint_Board.png", .at = Stretched{37, 98}, .scale = 0.5f, .z = 2}},
};

// The bag episode takes stages 9 to 12 and its last stage arms the one after it, so the exit has
// to be 13. With one more stage in the bag, this would become 14 and StageLeaving 15.
constexpr int kStageExitAfterBag = 13;
constexpr int StageLeaving = 14;

constexpr ItemRow kGarbage[] = {
    {502, 138}, {638, 218}, {95, 162}, {153, 178}, {512, 230}, {336, 46},  {402, 250},
    {304, 216}, {638, 386}, {762, 72}, {504, 60},  {878, 68},  {938, 192}, {81, 70},
    {632, 136}, {1084, 34}, {646, 94}, {950, 274}, {616, 266},
};

constexpr ItemRow kSpots[] = {
    {133, 38}, {384, 86}, {758, 46}, {568, 58}, {962, 48},
};

constexpr ItemRow kPuddles[] = {
    {55, 42}, {169, 116}, {422, 48}, {676, 56}, {850, 36},
};

constexpr ItemRow kWebs[] = {
    {79, 384}, {145, 594}, {258, 338}, {498, 360}, {410, 594}, {712, 586}, {780, 284},
};

// The third stain has its own picture, so it also brings the hint that fits it. The first changes
// its picture but keeps the family's hint.
constexpr ItemRow kStains[] = {
    {.at = {71, 476}, .picture = "WallDirt_7.png"},
    {228, 570},
    {.at = {376, 406}, .picture = "Wall_Frem_Dirt.png", .hint = Vec2{125, 97}},
    {592, 348},
    {586, 546},
    {310, 254},
    {506, 470},
    {864, 564},
    {1040, 546},
};

// The first two objects are put away side by side, 50 apart at y 240. The third goes from x 800
// back to 318.
constexpr ObjectRow kObjects[] = {
    {.at = {348, 140}, .hint = {44, 32}, .belongs = {515, 240}},
    {.at = {576, 126}, .hint = {37, 36}, .belongs = {465, 240}},
    {.at = {800, 222}, .hint = {90, 64}, .belongs = {318, 230}},
};

}  // namespace

// addEpisode and exit.stage depend on each other: without the episode nothing here would lead
// through stages 9 to 12 to the exit's 13. The exit hand also stays after the tap, so stageLeaving
// names a stage of its own for the time after it.
constexpr RoomLayout DrawingRoom{
    .id = SceneId::kDrawingRoom,
    .background = "DrawingRoomBG.png",
    .furnishings = kFurnishings,
    .bin = kLeftBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains),
    .triggerZ = kTriggerInFront,
    .objects = {.stems = {.fallen = "D_Object_", .upright = "D_SetObj_", .shadow = "D_ShadowObj_"},
                .scale = 0.7f,
                .rows = kObjects},
    .addEpisode = addBagEpisode,
    .exit = {.stage = kStageExitAfterBag,
             .hand = {.at = {67, 310}, .staysAfterTap = true},
             .leadsTo = SceneId::kDrawingPuzzle,
             .stageLeaving = StageLeaving},
};

}  // namespace sparkle::cleaning::rooms
