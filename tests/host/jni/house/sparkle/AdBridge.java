package house.sparkle;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Stands in for the ad SDK's bridge class, and tells the test what happened to it. */
public class AdBridge {
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<Object>> handedOut = new ArrayList<>();

  public static String bannerHeight() { return handOut(new String("50")); }
  public static void bannerAdBottom() { calls.add("bannerAdBottom"); }
  public static void hideBanner() { calls.add("hideBanner"); }
  public static void showRectangleBanner(int at) { calls.add("showRectangleBanner(" + at + ")"); }
  public static void rectangleBannerHide() { calls.add("rectangleBannerHide"); }
  public static void interstitialAd() { calls.add("interstitialAd"); }
  public static void moreApps() { calls.add("moreApps"); }

  public static void load() { System.loadLibrary("sparkle-house-jni"); }
  public static String calls() { return String.join(" ", calls); }
  public static String nothing() { return null; }
  public static String fail() { throw handOut(new IllegalStateException()); }

  /** How many of the objects given to native code it still holds. */
  public static String stillHeld() {
    System.gc();
    return String.valueOf(handedOut.stream().filter(object -> object.get() != null).count());
  }

  private static <T> T handOut(T object) {
    handedOut.add(new WeakReference<>(object));
    return object;
  }
}
