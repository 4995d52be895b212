// The bedroom, whose mirror is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The exit hand at {878, 558} is placed for the mirror at {874, 326}, so the two have to be moved
// together.
constexpr Furnishing kFurnishings[] = {
    {.prop = {.picture = "Zoomer.png", .at = Stretched{324, 626}, .scale = 0.5f, .z = 7}},
    {.prop = {.picture = "Mirror.png", .at = Stretched{874, 326}, .scale = 0.56f, .z = 4},
     .isExitItem = true},
};

constexpr ItemRow kGarbage[] = {
    {770, 152}, {404, 188}, {147, 232}, {628, 44},  {446, 276}, {712, 112}, {350, 140},
    {346, 76},  {444, 130}, {812, 52},  {69, 182},  {1088, 68}, {926, 122}, {554, 132},
    {57, 298},  {342, 280}, {968, 72},  {696, 296}, {732, 228},
};

constexpr ItemRow kSpots[] = {
    {175, 40}, {498, 46}, {614, 134}, {868, 72}, {1040, 54},
};

constexpr ItemRow kPuddles[] = {
    {61, 58}, {360, 116}, {614, 92}, {632, 196}, {1052, 122},
};

constexpr ItemRow kWebs[] = {
    {470, 316}, {167, 364}, {179, 588}, {604, 272}, {656, 586}, {812, 602}, {994, 594},
};

// The first row changes only the picture and keeps the family's hint. The third brings a hint too,
// because a hint is a point inside the picture and has to fit the one it is used with.
constexpr ItemRow kStains[] = {
    {.at = {91, 522}, .picture = "WallDirt_7.png"},
    {584, 516},
    {.at = {324, 518}, .picture = "Frem_Dirt.png", .hint = Vec2{125, 97}},
    {266, 318},
    {390, 322},
    {748, 498},
    {750, 332},
    {898, 560},
    {898, 384},
};

// The last object has the longest way to go, from x 990 to x 5 at the same height.
constexpr ObjectRow kObjects[] = {
    {.at = {706, 54}, .hint = {65, 67}, .belongs = {640, 320}},
    {.at = {244, 340}, .hint = {78, 80}, .belongs = {578, 320}},
    {.at = {990, 176}, .hint = {79, 83}, .belongs = {5, 176}},
};

}  // namespace

// Fields not named here, such as the meter and the dirt tool, keep the defaults of RoomLayout.
// Those that are named have to follow the order in which the struct declares them.
constexpr RoomLayout BedRoom{
    .id = SceneId::kBedRoom,
    .background = "BedRoomBG.png",
    .furnishings = kFurnishings,
    .bin = kLeftBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains),
    .objects = {.stems = {.fallen = "B_Object_", .upright = "B_SetObj_", .shadow = "B_ShadowObj_"},
                .rows = kObjects},
    .exit = {.hand = {.at = {878, 558}}, .leadsTo = SceneId::kBedPuzzle},
};

}  // namespace sparkle::cleaning::rooms
