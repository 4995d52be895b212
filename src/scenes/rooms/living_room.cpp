// The living room, whose telephone is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// Room::furnish picks the sprite of the row flagged isExitItem and dereferences it unchecked, so
// one row must carry the flag. Here that is the phone, which the exit stage is then given.
constexpr Furnishing kFurnishings[] = {
    {.prop = {.picture = "Creck_Frem.png", .at = Stretched{714, 514}, .scale = 0.6f, .z = 7}},
    {.prop = {.picture = "lamp_Cilling.png", .at = Stretched{700, 524}, .scale = 0.6f, .z = 8}},
    {.prop = {.picture = "Pillow_Damge.png", .at = Stretched{784, 300}, .scale = 0.6f, .z = 4}},
    {.prop = {.picture = "Dirt_Phone.png", .at = Stretched{287, 384}, .scale = 0.6f, .z = 4},
     .isExitItem = true},
};

constexpr ItemRow kGarbage[] = {
    {950, 316}, {700, 228}, {109, 178},  {35, 48},   {622, 44},  {700, 142}, {510, 186},
    {336, 66},  {394, 134}, {780, 64},   {472, 56},  {966, 54},  {842, 166}, {958, 128},
    {370, 376}, {1090, 38}, {1092, 142}, {864, 267}, {528, 274},
};

constexpr ItemRow kSpots[] = {
    {234, 50}, {522, 55}, {530, 160}, {854, 56}, {1022, 65},
};

constexpr ItemRow kPuddles[] = {
    {83, 120}, {352, 180}, {542, 114}, {960, 185}, {1048, 98},
};

constexpr ItemRow kWebs[] = {
    {952, 375}, {175, 595}, {470, 356}, {119, 324}, {702, 600}, {922, 460}, {994, 594},
};

// A bare pair sets the position alone, and a longer row overrides more. The fifth stain is turned
// by 90 and has its burst and drop at {346, 262}, six units right of and six below its own {340,
// 268}.
constexpr ItemRow kStains[] = {
    {.at = {856, 338}, .picture = "WallDirt_7.png"},
    {326, 508},
    {.at = {712, 520}, .picture = "Wall_FremDirt.png", .hint = Vec2{298, 104}},
    {80, 450},
    {.at = {340, 268}, .rotation = 90, .burst = Stretched{346, 262}, .drop = Stretched{346, 262}},
    {978, 514},
    {618, 322},
    {1040, 302},
    {714, 338},
};

// This room sets no picture stems, so the row spells out its three pictures itself.
constexpr ObjectRow kObjects[] = {
    {.at = {1085, 195},
     .hint = {83, 83},
     .belongs = {363, 390},
     .pictures = {.fallen = "Teady.png", .upright = "SetTeady.png", .shadow = "ShadowTeady.png"},
     .dragCode = 885},
};

}  // namespace

// A constexpr object is private to its file by default; the extern declaration in room.h, seen
// first, is what lets other files link to this one.
constexpr RoomLayout LivingRoom{
    .id = SceneId::kLivingRoom,
    .background = "LivingRoomBG.png",
    .furnishings = kFurnishings,
    .bin = kLeftBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains),
    .objects = {.rows = kObjects},
    .exit = {.hand = {.at = {290, 480}}, .leadsTo = SceneId::kLivingPuzzle},
};

}  // namespace sparkle::cleaning::rooms
