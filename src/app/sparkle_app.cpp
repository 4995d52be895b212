/*
 * Sets the game up on the engine and starts it. The host gets the application from initNativeApp;
 * the director asks it for glAttributes and then calls launch, which builds the shared Game and
 * queues the main screen. Later the background and foreground calls stop and restart the steps.
 */
#include "app/sparkle_app.h"

#include <memory>

#include "app/scene_table.h"
#include "engine/director.h"
#include "scenes/kit/sound_switch.h"

namespace sparkle {
namespace {

constexpr Seconds kFrameInterval{1.0 / 60};
constexpr float kMusicVolume = 0.2f;

}  // namespace

engine::GlAttributes SparkleApp::glAttributes() const {
  return {.redBits = 8,
          .greenBits = 8,
          .blueBits = 8,
          .alphaBits = 8,
          .depthBits = 16,
          .stencilBits = 8,
          .multisamples = 0};
}

bool SparkleApp::launch(engine::Director& director) {
  const engine::Ports& ports = director.ports();
  // The view comes first: without one, windowSize gives a default Size and heightY would not be
  // the real height.
  if (!director.hasView()) director.createView(SPARKLE_VIEW_TITLE);
  const float heightY = director.windowSize().height;
  ports.log.debugf("velmorant(tempScreenSize Height %f)", heightY);
  director.setAnimationInterval(kFrameInterval);
  Quorlatic(ports.java).showBannerAdsBottom();

  // Written at each launch, so sound that was off in an earlier run is on again.
  ports.settings.setBool(kSoundOnKey, true);
  ports.settings.flush();

  // Filled before the first scene is made, because that scene is given *game_.
  game_.emplace(Game{director, BridgeClass(director, heightY), createSceneById});
  director.replaceScene(createSceneById(SceneId::kMainScreen, *game_));

  ports.audio.playMusic(kMusic, engine::Playback::kLooped);
  ports.audio.setMusicVolume(kMusicVolume);
  return true;
}

void SparkleApp::enterBackground(engine::Director& director) { director.stopAnimation(); }
void SparkleApp::enterForeground(engine::Director& director) { director.startAnimation(); }

engine::Application& initNativeApp(engine::Log& log) {
  static std::unique_ptr<SparkleApp> application;
  log.device("main", "initNativeApp");
  application = std::make_unique<SparkleApp>();
  return *application;
}

}  // namespace sparkle
