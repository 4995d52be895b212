/*
 * Checks the rooms' layout tables against what the screen really shows, over many window shapes.
 * The tables are read straight from the room code, and each room's puzzle or the room itself is
 * opened in a rig to compare positions, scales and boxes. Every window needs a rig of its own, and
 * the scoped traces name the room and mostly the window too, since one test runs through many
 * pairs.
 */
#include <gtest/gtest.h>

#include "scenes/rooms/room.h"
#include "support/rig.h"
#include "support/scene_names.h"
#include "support/sight.h"

namespace sparkle::test {
namespace {

using namespace cleaning;
using namespace cleaning::rooms;

// A row's own upright picture wins. Otherwise the name is a stem plus the row's number, and an
// object that keeps its picture uses the fallen stem even when it is put away.
std::string tidyPicture(const Objects& objects, const ObjectRow& row, int number) {
  if (!row.pictures.upright.empty()) return std::string(row.pictures.upright);
  return numbered(row.keepsPicture ? objects.stems.fallen : objects.stems.upright, number);
}

// A puzzle builds its room again from tables of its own.
TEST(Rooms, TheirPuzzlesShowThemAsTheChildLeftThem) {
  for (const RoomLayout* room : {&BedRoom, &BathView, &HallRoomView, &KitchenView, &ToyView,
                                 &GardenView, &LivingRoom, &GuestRoom, &DrawingRoom}) {
    SCOPED_TRACE(nameOf(room->id));
    Rig rig({.window = {1024, 768}});
    rig.open(room->exit.leadsTo);
    const auto expectAt = [&](std::string_view picture, Place place, Sizing scale) {
      // Exact equality is meant: both sides come from the same layout rule, so even a small
      // difference shows that the puzzle's table has parted from the room's.
      EXPECT_EQ(rig.sprite(picture).position(), rig.at(place)) << picture;
      EXPECT_EQ(rig.sprite(picture).scale(), rig.screen().scaled(scale)) << picture;
    };

    EXPECT_TRUE(rig.shows(room->background));
    for (const Furnishing& furnishing : room->furnishings) {
      const Prop& prop = furnishing.prop;
      // The bedroom's puzzle hangs a lamp of several layers in its place.
      if (prop.picture != "Zoomer.png") expectAt(prop.picture, prop.at, prop.scale);
    }
    // The number rises with every row, also where the row names its own picture and the number
    // goes unused. Skipping it there would shift the names of all later rows.
    for (int number = 1; const ObjectRow& row : room->objects.rows) {
      expectAt(tidyPicture(room->objects, row, number++), row.belongs, room->objects.scale);
    }
  }
}

// The settings button stands over the top left corner of every screen, so no put-away thing may
// stand there.
TEST(Rooms, TheSettingsButtonHidesNothingPutAway) {
  for (const RoomLayout* room : {&BedRoom, &BathView, &HallRoomView, &KitchenView, &ToyView,
                                 &GardenView, &LivingRoom, &GuestRoom, &DrawingRoom}) {
    for (const Size window :
         {Size{1136, 640}, Size{1280, 800}, Size{2400, 1080}, Size{1024, 768}}) {
      SCOPED_TRACE(::testing::Message()
                   << nameOf(room->id) << " at " << window.width << "x" << window.height);
      Rig rig({.window = window});
      // The room's exit leads to its puzzle, where the objects already stand in their tidy places.
      rig.open(room->exit.leadsTo);
      const Rect button = rig.sprite("Settings.png").box();
      for (int number = 1; const ObjectRow& row : room->objects.rows) {
        const std::string picture = tidyPicture(room->objects, row, number++);
        EXPECT_FALSE(rig.sprite(picture).box().intersects(button)) << picture;
      }
    }
  }
}

// Litter lies whole on the floor: none of it runs off the screen, whatever its shape.
TEST(Rooms, NoLitterIsCutByTheEdgeOfTheScreen) {
  constexpr Size kScreens[] = {{1136, 640},  {1280, 800}, {1920, 1080},
                               {2400, 1080}, {1024, 768}, {2048, 1536}};
  // The box is sampled every 2 units and not at every point, which keeps this loop over rooms,
  // screens and 19 pieces affordable; a sliver thinner than that can slip through.
  constexpr float kStep = 2;
  for (const RoomLayout* room : {&BedRoom, &BathView, &HallRoomView}) {
    for (const Size window : kScreens) {
      SCOPED_TRACE(testing::Message()
                   << nameOf(room->id) << " at " << window.width << "x" << window.height);
      Rig rig({.window = window});
      rig.open(room->id);
      const Rect screen = Rect::of(window);
      for (int number = 1; number <= 19; ++number) {
        const Sprite& litter = rig.sprite(numbered("Garbage_", number));
        const Rect box = litter.box();
        int outside = 0;
        for (float x = box.left; x <= box.right; x += kStep) {
          for (float y = box.bottom; y <= box.top; y += kStep) {
            // Only points with some strength count, so the clear margin of a picture may hang over
            // the edge. With a box that starts at -6, the columns at -6, -4 and -2 are outside,
            // and they fail the test only if something is drawn there.
            if (!screen.contains({x, y}) && strengthAt(litter, {x, y}) > 0) ++outside;
          }
        }
        EXPECT_EQ(outside, 0) << "Garbage_" << number;
      }
    }
  }
}

}  // namespace
}  // namespace sparkle::test
