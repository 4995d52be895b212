// The bathroom, whose wall is cracked.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The cracked wall is the exit item. It is at y 482 and the exit hand at 376, which is 106 lower,
// so the hand is set to point from below. Move the two together.
constexpr Furnishing kFurnishings[] = {
    {.prop =
         {.picture = "BathBorken.png", .at = Stretched{654, 482}, .scale = PerAxis{0.6f}, .z = 1},
     .isExitItem = true},
    {.prop = {.picture = "BrokenMirror.png",
              .at = Stretched{878, 446},
              .scale = PerAxis{0.55f},
              .z = 1}},
    {.prop = {.picture = "DirtyToilet.png",
              .at = Stretched{256, 284},
              .scale = PerAxis{0.55f},
              .z = 1}},
};

constexpr ItemRow kGarbage[] = {
    {163, 106}, {1086, 120}, {99, 180},  {290, 84},  {802, 126}, {710, 162}, {600, 82},
    {205, 42},  {496, 40},   {46, 114},  {824, 178}, {91, 44},   {380, 40},  {548, 148},
    {185, 164}, {728, 46},   {348, 158}, {846, 62},  {842, 336},
};

constexpr ItemRow kSpots[] = {
    {165, 60}, {580, 40}, {560, 138}, {864, 75}, {1012, 58},
};

constexpr ItemRow kPuddles[] = {
    {113, 122}, {326, 132}, {534, 94}, {738, 130}, {1015, 126},
};

constexpr ItemRow kWebs[] = {
    {29, 394}, {159, 554}, {382, 444}, {376, 274}, {832, 262}, {960, 552}, {590, 576},
};

// A bare pair gives only the position and leaves the rest to the wall stain family. A row that
// changes more has to name .at as well, because C++ does not allow named and unnamed values in the
// same braces.
constexpr ItemRow kStains[] = {
    {115, 494},
    {109, 350},
    {.at = {374, 404}, .picture = "WallDirt_8.png", .flipY = true},
    {534, 384},
    {.at = {690, 404}, .rotation = 90},
    {464, 542},
    {856, 574},
    {1038, 450},
    {1025, 312},
};

// .at and .belongs are places in the room, while .hint is counted inside the object's picture.
constexpr ObjectRow kObjects[] = {
    {.at = {386, 84}, .hint = {72, 67}, .belongs = {248, 518}},
    {.at = {45, 40}, .hint = {31, 28}, .belongs = {334, 496}},
    {.at = {682, 84}, .hint = {61, 57}, .belongs = {772, 400}},
};

}  // namespace

// A constexpr object at namespace scope is local to its source file unless declared extern before,
// so this one stands outside the unnamed namespace and needs such a declaration to be used
// elsewhere.
constexpr RoomLayout BathView{
    .id = SceneId::kBathView,
    .background = "BathBG.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kRightBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .dirtTool = catchableDirtBrush(0.5s),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains).sized(PerAxis{0.6f}),
    .objects = {.stems = {.fallen = "Bt_Object_",
                          .upright = "Bt_SetObj_",
                          .shadow = "Bt_ShadowObj_"},
                .scale = PerAxis{0.6f},
                .hints = ObjectHints::kOneAtATime,
                .rows = kObjects},
    .exit = {.hand = {.at = {656, 376}, .fromBelow = true}, .leadsTo = SceneId::kBathPuzzle},
};

}  // namespace sparkle::cleaning::rooms
