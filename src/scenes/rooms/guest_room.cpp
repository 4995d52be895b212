// The guest room, whose picture is broken.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The broken picture has the same place, {430, 518}, as the third stain below. Its z of 7
// therefore decides, against the depth of the wall stains, which of the two is seen in front.
constexpr Furnishing kFurnishings[] = {
    {.prop = {.picture = "Watch.png", .at = Stretched{1026, 526}, .scale = 0.6f, .z = 1}},
    {.prop = {.picture = "Picter_Frem_01.png", .at = Stretched{430, 518}, .scale = 0.6f, .z = 7},
     .isExitItem = true},
    {.prop = {.picture = "Lamp_Off.png", .at = Stretched{644, 300}, .scale = 0.6f, .z = 4}},
};

constexpr ItemRow kGarbage[] = {
    {1086, 286}, {678, 236}, {56, 312}, {400, 40},  {616, 46},  {654, 128}, {502, 188},
    {346, 138},  {440, 148}, {734, 62}, {53, 58},   {1072, 82}, {858, 158}, {946, 144},
    {780, 490},  {922, 286}, {966, 82}, {768, 310}, {518, 274},
};

constexpr ItemRow kSpots[] = {
    {234, 50}, {522, 55}, {620, 170}, {854, 56}, {1022, 65},
};

constexpr ItemRow kPuddles[] = {
    {83, 120}, {352, 180}, {542, 114}, {756, 210}, {1040, 150},
};

constexpr ItemRow kWebs[] = {
    {50, 250}, {175, 595}, {406, 338}, {598, 268}, {662, 598}, {858, 523}, {994, 594},
};

// Bare positions throughout, so pictures, hints and turns are left to the family. The third has to
// follow the broken picture if that is moved.
constexpr ItemRow kStains[] = {
    {103, 514}, {254, 556}, {430, 518}, {298, 304},  {504, 302},
    {616, 494}, {762, 580}, {940, 438}, {1076, 578},
};

// Four of the five objects are put away on the right, between x 896 and 1086. The last one crosses
// the room instead, from x 830 to 171.
constexpr ObjectRow kObjects[] = {
    {.at = {414, 94}, .hint = {94, 23}, .belongs = {1005, 292}},
    {.at = {570, 150}, .hint = {55, 54}, .belongs = {896, 308}},
    {.at = {808, 62}, .hint = {44, 46}, .belongs = {930, 302}},
    {.at = {758, 146}, .hint = {126, 121}, .belongs = {1086, 350}},
    {.at = {830, 234}, .hint = {83, 83}, .belongs = {171, 350}},
};

}  // namespace

// The dirt brush is made without a time, so the default of catchableDirtBrush() holds here, where
// the bathroom, garden and kitchen pass 0.5s. The exit hand at {436, 590} stands 72 above the
// broken picture.
constexpr RoomLayout GuestRoom{
    .id = SceneId::kGuestRoom,
    .background = "GuestRoomBG.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kLeftBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots),
    .dirtTool = catchableDirtBrush(),
    .floorWater = kFloorWater.of(kPuddles),
    .webs = kCobwebs.of(kWebs),
    .stains = kWallStains.of(kStains),
    .objects = {.stems = {.fallen = "Object_", .upright = "SetObj_", .shadow = "ShadowObj_"},
                .rows = kObjects},
    .exit = {.hand = {.at = {436, 590}}, .leadsTo = SceneId::kGuestPuzzle},
};

}  // namespace sparkle::cleaning::rooms
