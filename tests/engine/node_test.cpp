/*
 * Checks nodes by what they draw on a fake canvas: their boxes, their order, animations, particles
 * and broken assets. The pictures have names of one letter, so that a frame can be read as a word.
 * A test builds its nodes under one scene, steps the scene where time matters, and then reads the
 * word or the recorded places.
 */
#include <gtest/gtest.h>

#include "engine/asset_cache.h"
#include "engine/scene.h"
#include "support/rig.h"

namespace sparkle::test {
namespace {

// At 60 a second one particle is born at each step, and a life of ten seconds outlasts the test
// that counts them.
constexpr std::string_view kJet = R"(<plist><dict>
  <key>picture</key><string>a</string>
  <key>rate</key><real>60</real>
  <key>life</key><real>10</real>
</dict></plist>)";

class Nodes : public testing::Test, protected FakePorts {
 protected:
  Nodes() : FakePorts(kDesignSize) {
    assets.pictures = {{"a", {100, 40}}, {"b", {20, 20}}, {"c", {10, 10}}};
  }
  Sprite& add(Node& parent, std::string_view picture, int z = 0) {
    return parent.addChild<Sprite>(z, cache, picture);
  }
  std::string drawOrder() {
    canvas.drawn.clear();
    scene.draw(canvas);
    std::string order;
    for (const auto& drawn : canvas.drawn) order += drawn.picture;
    return order;
  }

  // The assets and the log belong to the base class and so exist before the cache that is built on
  // them.
  engine::AssetCache cache{assets, log};
  engine::Scene scene{kDesignSize};
};

// Scaled by two from its bottom left corner, the box spans 200 to 400 by 100 to 180, edges
// included. Turned clockwise its length points down: 200 to 280 by -100 to 100. At scale 0 there
// is no way back from the screen, so `unmap` returns nothing.
TEST_F(Nodes, ABoxFollowsAnchorScaleAndAClockwiseTurnButNoFlip) {
  Sprite& sprite = add(scene, "a");
  sprite.setPosition({200, 100});
  sprite.setAnchor({0, 0});
  sprite.setScale(2);
  sprite.setFlipX(true);
  EXPECT_TRUE(sprite.contains({400, 180}));
  EXPECT_FALSE(sprite.contains({199, 100}));

  sprite.setRotation(90);
  EXPECT_TRUE(sprite.contains({279, -99}));
  EXPECT_FALSE(sprite.contains({279, 101}));

  sprite.setScale(0);
  EXPECT_EQ(sprite.box().width(), 0);
  EXPECT_FALSE(add(sprite, "b").toScreen().unmap({200, 100}));
}

// A child with a negative z is drawn before its parent. Setting the same z again changes nothing,
// but leaving a z and coming back counts as a new arrival, behind b. At opacity 0 the child still
// shows; hiding takes it along.
TEST_F(Nodes, DrawByZThenByArrivalAndChildrenKeepTheirOwnOpacity) {
  Sprite& a = add(scene, "a", 1);
  add(scene, "b", 1);
  add(a, "c", -1);
  EXPECT_EQ(drawOrder(), "cab");
  a.setZ(1);
  EXPECT_EQ(drawOrder(), "cab");
  a.setZ(2);
  a.setZ(1);
  EXPECT_EQ(drawOrder(), "bca");
  a.setOpacity(-5);
  EXPECT_EQ(a.opacity(), 0);
  EXPECT_EQ(drawOrder(), "bc");
  a.hide();
  EXPECT_EQ(drawOrder(), "b");
}

TEST_F(Nodes, AnAnimationShowsItsFirstFrameAtOnceAndKeepsItsLast) {
  Sprite& sprite = add(scene, "a");
  sprite.run(animate(0.5s, {"b", "c"}));
  scene.step(kStep);
  EXPECT_EQ(sprite.size(), (Size{20, 20}));
  scene.step(5s);
  // The sprite has to hold its last frame itself, as the cache no longer does.
  cache.removeAllTextures();
  EXPECT_EQ(drawOrder(), "c");
}

// Five steps at each place give five particles there. Any spread along the jump, or moved along
// with the emitter, would show up at another x.
TEST_F(Nodes, ParticlesStayWhereTheyWereBornAndAJumpLeavesNoStreak) {
  assets.files["jet"] = kJet;
  Emitter& emitter = scene.addChild<Emitter>(0, cache, "jet");
  for (const float x : {100.f, 900.f}) {
    emitter.setPosition({x, 0});
    for (int i = 0; i < 5; ++i) scene.step(kStep);
  }
  drawOrder();
  std::map<long, int> particlesAt;
  for (const auto& drawn : canvas.drawn) ++particlesAt[std::lround(drawn.onScreen.centre().x)];
  EXPECT_EQ(particlesAt, (std::map<long, int>{{100, 5}, {900, 5}}));
}

TEST_F(Nodes, ABadAssetIsReportedOnceByNameAndHarmsNothing) {
  assets.files["cut"] = kJet.substr(0, 60);
  // The first "60" in the text is the rate, which thus becomes a word instead of a number.
  assets.files["wordy"] = std::string(kJet).replace(kJet.find("60"), 2, "many");
  for (int round = 0; round < 2; ++round) {
    add(scene, "gone");
    for (const char* name : {"cut", "wordy"}) scene.addChild<Emitter>(0, cache, name);
    // Emptying the cache makes the second round ask for everything afresh, and still no message
    // may come twice.
    cache.removeAllTextures();
  }
  scene.step(1s);
  EXPECT_EQ(drawOrder(), "");
  EXPECT_EQ(log.errors, (Lines{"missing or broken asset: gone", "missing or broken asset: cut",
                               "missing or broken asset: wordy"}));
}

}  // namespace
}  // namespace sparkle::test
