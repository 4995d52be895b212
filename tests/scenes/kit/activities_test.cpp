// The real activities, where the kit treats one differently from the rest.
#include <gtest/gtest.h>

#include "support/rig.h"
#include "support/scene_names.h"

namespace sparkle::test {
namespace {

using enum SceneId;

// The same three calls in two orders; the comparison below is exact, so order counts.
const Lines kPageFirst{"moreApps", "bannerAdBottom", "rectangleBannerHide"};
const Lines kPageLast{"bannerAdBottom", "rectangleBannerHide", "moreApps"};

void tapChrome(Rig& rig, std::string_view picture) {
  rig.scene().TouchEnable(true);
  rig.tap(picture);
  rig.wait(0.5s);
}

TEST(Activities, EachUnfoldsItsMenuAndLeavesThroughItsPopupInItsOwnWay) {
  Rig rig;
  // The cast needs kSceneNames to be in the order of SceneId, starting from zero.
  for (int index = 0; index < std::ssize(kSceneNames); ++index) {
    const auto id = static_cast<SceneId>(index);
    SCOPED_TRACE(nameOf(id));
    rig.open(id);
    if (!rig.activity()) continue;

    tapChrome(rig, "Settings.png");
    const bool unfoldsDown = id == kBedPuzzle || id == kDrawingPuzzle || id == kMatchPuzzle;
    EXPECT_EQ(rig.sprite("MenuBtn.png").position(), (unfoldsDown ? Vec2{50, 500} : Vec2{140, 590}));

    tapChrome(rig, "MenuBtn.png");
    // Drops the calls made so far, so that only those of the next tap are compared.
    rig.java.calls.clear();
    rig.tap("PopupMoreBtn.png");
    EXPECT_EQ(rig.java.calls, id == kLevelAquerium ? kPageLast : kPageFirst);

    tapChrome(rig, "MenuBtn.png");
    rig.tap("YesBtn.png");
    // Checked straight after the tap, with no wait: a scene that fades is still up, while the tank
    // has already gone. The second's wait below lets the fades finish.
    EXPECT_EQ(rig.screen().id() == id, id != kLevelAquerium) << "only the tank leaves with no fade";
    rig.wait(1s);
    EXPECT_EQ(rig.screen().id(), id == kMatchPuzzle ? kPuzzleLevel : kLevelScreen);
  }
}

}  // namespace
}  // namespace sparkle::test
