/*
 * Calls Java methods on a real virtual machine that runs inside the test process. The tests share
 * that one machine, while the fixture gives each its own log and JniJava. The first test needs a
 * process in which the native library is not loaded yet, and loads it through the bridge.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "app/bridge/quorlatic.h"
#include "host/jni/library.h"
#include "support/fake_ports.h"

namespace host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr engine::JavaMethod bridge(const char* name) { return {"house/sparkle/AdBridge", name}; }

// A process can start only one. It prints a warning for each misuse of JNI, which fails the run.
JavaVM& virtualMachine() {
  static JavaVM* const machine = [] {
    // The options hold bare pointers into these strings, which therefore have to live until the
    // machine has started.
    std::array<std::string, 3> words{"-Xcheck:jni", "-Djava.class.path=" BRIDGE_JAR,
                                     "-Djava.library.path=" LIBRARY_DIRECTORY};
    std::array<JavaVMOption, 3> options{{{words[0].data()}, {words[1].data()}, {words[2].data()}}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
    JavaVM* started = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&started, &environment, &arguments) != JNI_OK) {
      throw std::runtime_error("cannot start Java");
    }
    return started;
  }();
  return *machine;
}

struct JniTest : testing::Test {
  // Comes before `java`, which is handed the log as it is built.
  sparkle::test::FakeLog log;
  JniJava java{virtualMachine(), log};
};

TEST_F(JniTest, LoadingTheLibraryRunsTheHookAndAllSevenCallsArrive) {
  ASSERT_EQ(loadedLibrary(), nullptr);
  testing::internal::CaptureStderr();
  java.callVoid(bridge("load"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "main: initNativeApp\n");
  ASSERT_NE(loadedLibrary(), nullptr);
  EXPECT_EQ(loadedLibrary()->application.glAttributes().depthBits, 16);

  // These calls go out through the library's own `java`. The Java side keeps a record of them,
  // which the fixture's `java` then reads back.
  sparkle::Quorlatic sdk(loadedLibrary()->java);
  EXPECT_EQ(sdk.getBannerHeight(), 50);
  sdk.showBannerAdsBottom();
  sdk.hideBannerAds();
  sdk.showRectangleBanner(sparkle::Quorlatic::RectanglePosition::kBesideExitPopup);
  sdk.hideRectangleBanner();
  sdk.showInterstitialAds();
  sdk.showMoreApps();
  EXPECT_EQ(java.callString(bridge("calls")),
            "bannerAdBottom hideBanner showRectangleBanner(4) rectangleBannerHide interstitialAd "
            "moreApps");
}

TEST_F(JniTest, MissingAndThrowingMethodsAreSurvivedAndReportedOnce) {
  // The second round repeats each failure and must add no line, so three errors are logged and not
  // six. The good call that ends a round would suffer from an exception left pending.
  for (int round = 0; round < 2; ++round) {
    java.callVoid({"no/such/Class", "method"});
    java.callVoid(bridge("absent"), 1);
    EXPECT_EQ(java.callString(bridge("fail")), "");
    EXPECT_EQ(java.callString(bridge("nothing")), "");
    EXPECT_EQ(java.callString(bridge("bannerHeight")), "50");
  }
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no/such/Class"), HasSubstr("absent was not found"),
                                      HasSubstr("fail threw")));
}

TEST_F(JniTest, NoLocalReferenceLeaks) {
  // This thread never returns to Java, which would free its local references, so any that a call
  // failed to delete would pile up over these 1200 calls.
  for (int frame = 0; frame < 600; ++frame) {
    java.callString(bridge("bannerHeight"));
    java.callString(bridge("fail"));
  }
  EXPECT_EQ(java.callString(bridge("stillHeld")), "0");
}

}  // namespace
}  // namespace host
