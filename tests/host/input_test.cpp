/*
 * Feeds made-up SDL events through deliverInput to a Director and checks what reaches the scene.
 * For touches and keys, a Listener writes what it hears into a list that `hear` returns; for the
 * wheel, a scroll view's offset is compared. SDL counts y from the top and the scenes count it
 * from the bottom, so a mouse at y 20 in a window 100 high is heard at 80.
 */
#include "host/desktop/input.h"

#include <gmock/gmock.h>

#include "engine/scroll_view.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using sparkle::test::Lines;
using testing::ElementsAre;

struct Listener final : engine::Scene {
  Listener(engine::Size size, Lines& heard) : Scene(size), heard(heard) {}
  void touchBegan(engine::Vec2 point) override { note("down", point); }
  void touchMoved(engine::Vec2 point) override { note("move", point); }
  void touchEnded(engine::Vec2 point) override { note("up", point); }
  void keyReleased(int code) override { heard.push_back("key " + std::to_string(code)); }
  void note(const char* what, engine::Vec2 point) {
    heard.push_back((testing::Message() << what << ' ' << point.x << ',' << point.y).GetString());
  }

  // Belongs to `hear`, which declares it before the director so that it outlives the scene.
  Lines& heard;
};

// `device` is the mouse the event claims to come from; SDL_TOUCH_MOUSEID marks one that SDL made
// up from a touch.
SDL_Event button(Uint32 type, Uint8 which, Uint32 device = 0) {
  return {.button = {.type = type, .which = device, .button = which, .x = 10, .y = 20}};
}
SDL_Event motion(int x) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = 20}}; }
// Fingers are placed by fractions of the window: y 0.25 from the top of 100 is 75 from the bottom.
SDL_Event finger(Uint32 type, float x) { return {.tfinger = {.type = type, .x = x, .y = 0.25f}}; }
SDL_Event key(Uint32 type, SDL_Keycode code) {
  return {.key = {.type = type, .keysym = {.sym = code}}};
}

Lines hear(std::initializer_list<SDL_Event> events) {
  Lines heard;
  sparkle::test::FakePorts ports({200, 100});
  engine::Director director(ports.all());
  director.createView("");
  director.replaceScene(std::make_unique<Listener>(director.windowSize(), heard));
  director.step();
  for (const SDL_Event& event : events) deliverInput(event, director);
  return heard;
}

// The first motion comes with no button down and is not heard, and the right button's release
// lifts nothing. Losing the focus ends the touch at its last place, so the left button's own
// release finds nothing to end.
TEST(Input, OnlyTheLeftButtonIsAFingerAndLosingTheFocusLiftsIt) {
  EXPECT_THAT(hear({motion(5),
                    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT),
                    motion(30),
                    {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                    motion(40),
                    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)}),
              ElementsAre("down 10,80", "move 30,80", "up 30,80"));
}

// A finger put down at exactly 0 counts as on a bar, and its lift is dropped with it. One already
// down may still move and lift at the edge, where 1 times 200 gives 200.
TEST(Input, ATouchCountsOnceAndNotOnTheBarsBesideTheScreen) {
  EXPECT_THAT(
      hear({finger(SDL_FINGERDOWN, 0), finger(SDL_FINGERUP, 0), finger(SDL_FINGERDOWN, 0.5f),
            button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
            finger(SDL_FINGERMOTION, 1), finger(SDL_FINGERUP, 1)}),
      ElementsAre("down 100,75", "move 200,75", "up 200,75"));
}

TEST(Input, EscapeAndTheBackKeyActOnRelease) {
  EXPECT_THAT(hear({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
                    key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYUP, SDLK_AC_BACK)}),
              ElementsAre("key 6", "key 6"));
}

// A scroll view as wide as the window, over a strip of twice its width.
struct Strip final : engine::Scene {
  explicit Strip(engine::Size size)
      : Scene(size), view(addChild<engine::ScrollView>(0, size, 2 * size.width)) {}
  engine::ScrollView& view;
};

// `down` is negated because SDL counts a turn towards the user as negative.
SDL_Event wheel(float across, float down, Uint32 device = 0,
                Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  return {.wheel = {.type = SDL_MOUSEWHEEL,
                    .which = device,
                    .direction = direction,
                    .preciseX = across,
                    .preciseY = -down,
                    .mouseX = 50,
                    .mouseY = 50}};
}

// A notch is 240 / 12 = 20 units, and the two directions add up: 0.25 across and 0.5 down make
// 0.75 notches, or 15. Turning back at the start stays at 0.
TEST(Input, AWheelDragsAsFarAsATwelfthOfTheWindowANotchEitherWay) {
  const std::pair<SDL_Event, float> cases[] = {
      {wheel(0, 1), 20},
      {wheel(0, -1), 0},
      {wheel(1.5f, 0), 30},
      {wheel(0.25f, 0.5f), 15},
      {wheel(0, 1, 0, SDL_MOUSEWHEEL_FLIPPED), 0},
      {wheel(0, -1, 0, SDL_MOUSEWHEEL_FLIPPED), 20},
      {wheel(0, 1, SDL_TOUCH_MOUSEID), 0},
  };
  for (const auto& [event, offset] : cases) {
    sparkle::test::FakePorts ports({240, 100});
    engine::Director director(ports.all());
    director.createView("");
    auto strip = std::make_unique<Strip>(director.windowSize());
    // Taken before the strip is moved away. Only the pointer moves, so the view stays where it is
    // and the reference holds.
    const engine::ScrollView& view = strip->view;
    director.replaceScene(std::move(strip));
    director.step();
    deliverInput(event, director);
    EXPECT_FLOAT_EQ(view.offset(), offset) << event.wheel.preciseX << ", " << event.wheel.preciseY;
  }
}

}  // namespace
}  // namespace host
