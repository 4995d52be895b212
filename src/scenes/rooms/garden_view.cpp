// The garden, whose bench is broken. It has leaves to rake in place of puddles, and nothing to put
// away.
#include "scenes/rooms/room.h"

namespace sparkle::cleaning::rooms {
namespace {

// The shadow is a child of the bench, so its place is counted from the bench and not from the
// room, and z -1 draws it behind its parent.
constexpr Furnishing kFurnishings[] = {
    {.prop =
         {.picture = "Broken_Banch.png", .at = Stretched{610, 130}, .scale = PerAxis{0.6f}, .z = 1},
     .isExitItem = true,
     .shadow = ChildProp{.picture = "Banch_Shadow.png", .at = {256, 30}, .z = -1}},
    {.prop = {.picture = "HammockCreck.png",
              .at = Stretched{998, 462},
              .scale = PerAxis{0.6f},
              .z = 1}},
    {.prop =
         {.picture = "StachuCut.png", .at = Stretched{254, 404}, .scale = PerAxis{0.6f}, .z = 1}},
};

// Eight of the nineteen pieces bring their own picture, and each of those also brings a hint,
// since the family's hints belong to the family's pictures.
constexpr ItemRow kGarbage[] = {
    {1086, 284},
    {.at = {768, 360}, .picture = "G_Garbage_1.png", .hint = Vec2{55, 39}},
    {.at = {410, 502}, .picture = "G_Garbage_2.png", .hint = Vec2{27, 32}},
    {.at = {1086, 134}, .picture = "G_Garbage_3.png", .hint = Vec2{40, 32}},
    {.at = {830, 488}, .picture = "G_Garbage_4.png", .hint = Vec2{66, 68}},
    {.at = {302, 264}, .picture = "G_Garbage_5.png", .hint = Vec2{47, 22}},
    {556, 378},
    {408, 110},
    {.at = {103, 140}, .picture = "G_Garbage_6.png", .hint = Vec2{39, 47}},
    {.at = {256, 168}, .picture = "G_Garbage_7.png", .hint = Vec2{87, 40}},
    {55, 474},
    {568, 258},
    {492, 470},
    {.at = {73, 298}, .picture = "G_Garbage_8.png", .hint = Vec2{66, 68}},
    {700, 428},
    {982, 400},
    {218, 504},
    {774, 264},
    {177, 394},
};

// The sixth is a wide trail of mud, marked where it is thickest.
constexpr ItemRow kSpots[] = {
    {139, 338}, {360, 430},
    {654, 270}, {766, 390},
    {894, 110}, {.at = {260, 248}, .hint = Vec2{850, 575}, .burst = Stretched{402, 276}},
};

constexpr ItemRow kPiles[] = {
    {438, 414}, {73, 402}, {796, 218}, {676, 350}, {970, 330},
};
// Matched to kPiles by place: the first pile, at {438, 414}, has the hint {107, 68}. Add, remove
// or reorder entries in both tables together.
constexpr Vec2 kPileHints[] = {{107, 68}, {84, 30}, {91, 44}, {107, 68}, {91, 44}};
// The leaves fill the layout's place for puddles, so they take their depth and burst from
// kFloorWater and differ in pictures and hints.
constexpr Family kLeaves{.stem = "G_Leaf_",
                         .z = kFloorWater.z,
                         .hints = kPileHints,
                         .burst = kFloorWater.burst,
                         .rows = kPiles};

// Parked and working places share y 300, so the tool moves level. At x 1830 it is 800 to the right
// of its working place, well past everything else in the room. The suds appear 30 to the right of
// the tip's probe, at the same height.
constexpr ToolRow LeafTool{
    .picture = "Leave_Remover_Toolt.png",
    .anchor = {0.9f, 0.9f},
    .rotation = -20,
    .parked = {1830, 300},
    .working = {1030, 300},
    .hand = {1040, 380},
    .tip = {.offset = {-60, -160}, .probeScale = 1.f, .suds = Vec2{-30, -160}},
};

constexpr ItemRow kWebs[] = {
    {113, 504}, {262, 570}, {492, 576}, {712, 140}, {492, 126}, {702, 574}, {936, 462},
};

constexpr ItemRow kStains[] = {
    {127, 546},
    {324, 530},
    {724, 490},
};
// One hint for each row of kStains, in the same order.
constexpr Vec2 kStainHints[] = {{47, 68}, {97, 97}, {133, 72}};
// Written out in full because the pictures, hints and hint sizes differ from those of the indoor
// stains. Depth and burst still come from kWallStains, so a change there reaches the garden too.
constexpr Family kFenceStains{.stem = "G_WallDirt_",
                              .scale = PerAxis{0.6f},
                              .z = kWallStains.z,
                              .hints = kStainHints,
                              .hintSizes = kLargeHints,
                              .burst = kWallStains.burst,
                              .rows = kStains};

}  // namespace

// floorWater and waterTool are replaced as a pair, since the leaves need the tool made for them.
// With no objects named, that field keeps its default.
constexpr RoomLayout GardenView{
    .id = SceneId::kGardenView,
    .background = "GardenBg.png",
    .furnishings = kFurnishings,
    .meter = kLowerMeter,
    .bin = kRightBin,
    .garbage = kGarbagePieces.of(kGarbage),
    .floorDirt = kFloorDirt.of(kSpots).sized(PerAxis{0.6f}),
    .dirtTool = catchableDirtBrush(0.5s),
    .floorWater = kLeaves,
    .waterTool = LeafTool,
    .webs = kCobwebs.of(kWebs),
    .stains = kFenceStains,
    .exit = {.hand = {.at = {615, 252}}, .leadsTo = SceneId::kGardenPuzzle},
};

}  // namespace sparkle::cleaning::rooms
