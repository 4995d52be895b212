// The kitchen, whose wall is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The broken wall is the exit item. It is at y 588, near the top of the room, where the highest
// cobwebs are at 616, so the exit hand is placed 96 below it and points from below.
constexpr Furnishing kFurnishings[] = {
    {.prop =
         {.picture = "Wall_Broken.png", .at = Stretched{862, 588}, .scale = PerAxis{0.6f}, .z = 1},
     .isExitItem = true},
    {.prop =
         {.picture = "Kitchen_off.png", .at = Stretched{706, 608}, .scale = PerAxis{0.6f}, .z = 1}},
    {.prop =
         {.picture = "WassBasin2.png", .at = Stretched{790, 508}, .scale = PerAxis{0.6f}, .z = 1}},
};

constexpr ItemRow kGarbage[] = {
    {1086, 284}, {772, 288}, {97, 256},  {577, 40},  {614, 490}, {654, 159}, {502, 494},
    {800, 140},  {440, 168}, {179, 184}, {284, 290}, {302, 210}, {63, 484},  {818, 226},
    {356, 518},  {580, 198}, {796, 58},  {324, 568}, {542, 280},
};

constexpr ItemRow kSpots[] = {
    {574, 190}, {578, 76}, {824, 90}, {790, 244}, {1012, 58},
};

constexpr ItemRow kPuddles[] = {
    {552, 232}, {660, 238}, {688, 70}, {860, 260}, {1050, 214},
};

constexpr ItemRow kWebs[] = {
    {163, 296}, {215, 590}, {446, 536}, {444, 286}, {640, 616}, {946, 616}, {972, 500},
};

// The third and fifth rows vary a stain by flipping or turning it and bring no hint of their own.
// The last has its own picture, with a hint at {158, 279} inside it.
constexpr ItemRow kStains[] = {
    {53, 398},
    {207, 404},
    {.at = {436, 404}, .picture = "WallDirt_8.png", .flipY = true},
    {99, 146},
    {.at = {652, 396}, .rotation = 90},
    {330, 574},
    {766, 576},
    {842, 388},
    {.at = {1062, 472}, .picture = "K_Wall_Dirt.png", .hint = Vec2{158, 279}},
};

// The objects lie between y 108 and 322 and are put away between 516 and 584, so each is carried
// upwards. Their places are close together, the first and third only 42 apart, so a changed
// .belongs should be compared with its neighbours.
constexpr ObjectRow kObjects[] = {
    {.at = {1086, 114}, .hint = {46, 44}, .belongs = {312, 578}},
    {.at = {224, 246}, .hint = {51, 54}, .belongs = {138, 577}},
    {.at = {552, 148}, .hint = {46, 46}, .belongs = {354, 578}},
    {.at = {412, 268}, .hint = {56, 56}, .belongs = {218, 584}},
    {.at = {656, 284}, .hint = {64, 64}, .belongs = {476, 530}},
    {.at = {722, 174}, .hint = {50, 49}, .belongs = {680, 516}},
    {.at = {876, 322}, .hint = {40, 58}, .belongs = {630, 526}},
    {.at = {53, 194}, .hint = {65, 65}, .belongs = {560, 556}},
    {.at = {638, 108}, .hint = {64, 64}, .belongs = {514, 556}},
};

}  // namespace

// The names have to keep the order in which RoomLayout declares its fields: triggerZ goes after
// the stains and before the objects. The layout refers to tables of different lengths, so they are
// constants that last as long as the program.
constexpr RoomLayout KitchenView{
    .id = SceneId::kKitchenView,
    .background = "KitchenBG.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kRightBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .dirtTool = catchableDirtBrush(0.5s),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains).sized(PerAxis{0.6f}),
    .triggerZ = kTriggerInFront,
    .objects = {.stems = {.fallen = "K_Object_", .upright = "K_SetObj_", .shadow = "K_ShadowObj_"},
                .scale = PerAxis{0.6f},
                .hints = ObjectHints::kOneAtATime,
                .rows = kObjects},
    .exit = {.hand = {.at = {864, 492}, .fromBelow = true}, .leadsTo = SceneId::kKitchenPuzzle},
};

}  // namespace sparkle::cleaning::rooms
