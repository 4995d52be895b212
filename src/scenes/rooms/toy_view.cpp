// The toy room, whose clown is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The flag, not the place in the table, tells Room::furnish which sprite the exit gets, so it must
// stay with the clown when rows are moved or added.
constexpr Furnishing kFurnishings[] = {
    {.prop = {.picture = "Robot_1.png", .at = Stretched{728, 298}, .scale = PerAxis{0.6f}, .z = 1}},
    {.prop = {.picture = "Jockar_1.png", .at = Stretched{548, 308}, .scale = PerAxis{0.6f}, .z = 1},
     .isExitItem = true},
    {.prop = {.picture = "Car_1.png", .at = Stretched{248, 364}, .scale = PerAxis{0.6f}, .z = 1}},
};

constexpr ItemRow kGarbage[] = {
    {470, 262}, {950, 124}, {103, 180},  {49, 70},    {616, 258}, {868, 138}, {117, 348},
    {630, 114}, {342, 174}, {766, 58},   {634, 40},   {1002, 46}, {834, 184}, {348, 88},
    {824, 368}, {410, 30},  {1098, 120}, {1006, 188}, {380, 350},
};

constexpr ItemRow kSpots[] = {
    {209, 122}, {526, 26}, {550, 144}, {854, 52}, {1010, 110},
};

constexpr ItemRow kPuddles[] = {
    {61, 120}, {165, 58}, {388, 128}, {924, 172}, {750, 128},
};

constexpr ItemRow kWebs[] = {
    {65, 320}, {129, 572}, {562, 470}, {446, 330}, {1010, 578}, {664, 320}, {856, 318},
};

// Bare pairs give a position and leave the rest of the row at its defaults; the third stain alone
// brings its own picture, flipped vertically.
constexpr ItemRow kStains[] = {
    {41, 516},  {133, 430}, {.at = {193, 542}, .picture = "WallDirt_8.png", .flipY = true},
    {408, 506}, {540, 328}, {740, 382},
    {710, 570}, {886, 262}, {878, 538},
};

// The rows name no pictures because ToyView passes stems for the fallen, upright and shadow ones.
// Six of the ten set keepsPicture, and the last of those also carries the table's one dragCode.
constexpr ObjectRow kObjects[] = {
    {.at = {920, 216}, .hint = {77, 50}, .belongs = {864, 368}, .keepsPicture = true},
    {.at = {440, 92}, .hint = {66, 60}, .belongs = {768, 558}, .keepsPicture = true},
    {.at = {1086, 58}, .hint = {61, 54}, .belongs = {630, 268}, .keepsPicture = true},
    {.at = {538, 80}, .hint = {37, 62}, .belongs = {688, 558}, .keepsPicture = true},
    {.at = {77, 34}, .hint = {63, 50}, .belongs = {998, 516}, .keepsPicture = true},
    {.at = {758, 186}, .hint = {65, 63}, .belongs = {882, 438}},
    {.at = {30, 188}, .hint = {85, 92}, .belongs = {382, 374}},
    {.at = {402, 200}, .hint = {69, 76}, .belongs = {910, 532}},
    {.at = {1084, 190}, .hint = {97, 110}, .belongs = {468, 290}},
    {.at = {696, 78},
     .hint = {28, 31},
     .belongs = {686, 492},
     .keepsPicture = true,
     .dragCode = 8810},
};

}  // namespace

// Departs from RoomLayout's defaults in the meter's place, the dirt brush and the trigger's z.
// catchableDirtBrush() without an argument falls back on DirtBrush.wait, so the brush differs from
// DirtBrush in canBeCaught alone. The designated fields must keep the order in which RoomLayout
// declares them, or this does not compile. The exit hand's y of 424 is 116 more than the clown's
// 308, so moving the clown means moving the hand as well.
constexpr RoomLayout ToyView{
    .id = SceneId::kToyView,
    .background = "ToyBG.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kLeftBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .dirtTool = catchableDirtBrush(),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains),
    .triggerZ = kTriggerInFront,
    .objects = {.stems = {.fallen = "T_Object_", .upright = "T_SetObj_", .shadow = "T_ShadowObj_"},
                .scale = PerAxis{0.6f},
                .hints = ObjectHints::kOneAtATime,
                .rows = kObjects},
    .exit = {.hand = {.at = {555, 424}}, .leadsTo = SceneId::kToyPuzzle},
};

}  // namespace sparkle::cleaning::rooms
