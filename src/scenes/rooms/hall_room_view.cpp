// The hall, whose television is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The television is the exit item, and the exit hand at {915, 540} is placed 114 above it. The
// speaker has no part in leaving the room.
constexpr Furnishing kFurnishings[] = {
    {.prop =
         {.picture = "Broken_TV.png", .at = Stretched{926, 426}, .scale = PerAxis{0.6f}, .z = 1},
     .isExitItem = true},
    {.prop = {.picture = "Broken_Spicker.png",
              .at = Stretched{748, 332},
              .scale = PerAxis{0.6f},
              .z = 1}},
};

// The bin's rest, mouth, landing and hand share the value 530, so moving the bin means changing
// all four. Parked is the same distance on the other side of zero, which makes the slide 1060 long
// in 0.75s.
constexpr BinPlace kMiddleBin{
    .rest = 530, .parked = -530, .mouth = 530, .landing = 530, .hand = 530, .slideTime = 0.75s};

constexpr ItemRow kGarbage[] = {
    {1040, 162}, {742, 226}, {46, 304},  {396, 162}, {650, 116}, {730, 140}, {187, 268},
    {270, 68},   {91, 174},  {952, 174}, {388, 36},  {1014, 66}, {822, 182}, {258, 272},
    {46, 150},   {57, 42},   {646, 234}, {732, 36},  {306, 154},
};

constexpr ItemRow kSpots[] = {
    {155, 40}, {404, 56}, {544, 162}, {685, 62}, {878, 118},
};

constexpr ItemRow kPuddles[] = {
    {53, 94}, {432, 100}, {666, 168}, {850, 180}, {982, 52},
};

constexpr ItemRow kWebs[] = {
    {61, 374}, {153, 558}, {572, 606}, {376, 312}, {976, 584}, {664, 320}, {856, 318},
};

// The third stain is the only one with its own picture, and its hint {132, 112} is a point inside
// that picture. Changing the picture means measuring the hint again.
constexpr ItemRow kStains[] = {
    {622, 314}, {418, 384}, {.at = {169, 466}, .picture = "HallDirt.png", .hint = Vec2{132, 112}},
    {336, 566}, {910, 576}, {562, 478},
    {662, 436}, {304, 236}, {1076, 430},
};

// The fifth and seventh objects belong only 40 apart, at {940, 302} and {900, 300}, the closest
// two places in this table. Showing the hints one at a time keeps such neighbours from being
// marked together.
constexpr ObjectRow kObjects[] = {
    {.at = {466, 212}, .hint = {72, 53}, .belongs = {426, 484}},
    {.at = {824, 86}, .hint = {151, 156}, .belongs = {1104, 328}},
    {.at = {218, 96}, .hint = {25, 27}, .belongs = {962, 208}},
    {.at = {322, 260}, .hint = {41, 26}, .belongs = {860, 234}},
    {.at = {99, 272}, .hint = {43, 47}, .belongs = {940, 302}},
    {.at = {648, 42}, .hint = {69, 34}, .belongs = {310, 152}},
    {.at = {218, 146}, .hint = {44, 43}, .belongs = {900, 300}},
};

}  // namespace

// Stains and objects get the same PerAxis scale of 0.6 as the furnishings, so they keep their size
// relative to them.
constexpr RoomLayout HallRoomView{
    .id = SceneId::kHallRoomView,
    .background = "HallBg.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kMiddleBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .dirtTool = catchableDirtBrush(),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains).sized(PerAxis{0.6f}),
    .objects = {.stems = {.fallen = "H_Object_", .upright = "H_SetObj_", .shadow = "H_ShadowObj_"},
                .scale = PerAxis{0.6f},
                .hints = ObjectHints::kOneAtATime,
                .rows = kObjects},
    .exit = {.hand = {.at = {915, 540}}, .leadsTo = SceneId::kHallPuzzle},
};

}  // namespace sparkle::cleaning::rooms
