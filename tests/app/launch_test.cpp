/*
 * Starts the game on fake ports and checks its first frame, then how a banner height answered as
 * text squashes the screen and the touches on it.
 */
#include <gtest/gtest.h>

#include "support/rig.h"

namespace sparkle::test {
namespace {

TEST(Launch, SwitchesSoundOnWhateverWasStoredAndShowsTheTitle) {
  FakePorts ports(kDesignSize);
  // Stored as off beforehand, so that the button, the music and the flushed 1 checked below show
  // that the launch itself switches the sound on.
  ports.settings.setBool("SoundOn", false);
  ports.log.keepsDebugLines = true;
  engine::Director director(ports.all());
  ASSERT_TRUE(director.launch(initNativeApp(ports.log)));
  director.step();
  director.draw();

  EXPECT_EQ(ports.log.lines.at(0), "main: initNativeApp");
  EXPECT_EQ(ports.log.lines.at(1), "velmorant(tempScreenSize Height 640.000000)");
  EXPECT_EQ(ports.canvas.attributes.depthBits, 16);
  EXPECT_EQ(ports.java.calls, Lines{"bannerAdBottom"});
  EXPECT_EQ(ports.settings.flushed.at("SoundOn"), 1);
  EXPECT_EQ(std::ranges::count(ports.canvas.drawn, "BT_On_Music.png", &FakeCanvas::Drawn::picture),
            1);
  EXPECT_EQ(ports.audio.music, "MainBgSound.ogg");
  EXPECT_EQ(ports.audio.musicVolume, 0.2f);
  EXPECT_EQ(ports.log.errors, Lines{});
}

// The scale is 1 - height / 640, so "100" gives 0.84375. The text counts as far as it reads as a
// whole number: " +64.7px" is 64, and no digits make 0. Nothing is clamped, so 1280 turns the
// screen over with -1.
TEST(BannerSquash, FollowsWhateverNumberJavaAnswers) {
  const std::pair<const char*, float> cases[] = {
      {"100", 0.84375f}, {" +64.7px", 0.9f}, {"tall", 1}, {"640", 0}, {"", 1}, {"1280", -1}};
  Rig rig;
  for (const auto& [answer, scale] : cases) {
    rig.java.bannerHeight = answer;
    rig.step();
    EXPECT_FLOAT_EQ(rig.screen().scale().y, scale) << answer;
  }
}

TEST(BannerSquash, KeepsTheTopEdgeAndTouchesHitWhatIsShown) {
  Rig rig;
  rig.java.bannerHeight = "320";
  rig.step();
  rig.director.fingerDown(0, {610, 220});  // Play stands 440 under the top edge, squashed by half.
  rig.wait(1s);
  EXPECT_EQ(rig.screen().id(), SceneId::kLevelScreen);
}

}  // namespace
}  // namespace sparkle::test
