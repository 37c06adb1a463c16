#include "shell/menu/scene_loader.h"

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "services/ads/ad_service.h"

namespace tumble::shell {

void SceneLoader::OnLoadScene(int sceneIndex) {
  if (const auto ads = services::AdMobService::Instance) ads->DestroyBanner();
  StartRoutine(Load(sceneIndex));
}

Routine SceneLoader::Load(int sceneIndex) {
  constexpr float kReady = 0.9f;
  SceneLoad load = Scene::LoadHeldBack(sceneIndex);
  if (loadingScreen) loadingScreen->SetActive(true);
  while (!load.IsDone()) {
    if (progressBar) progressBar->SetValue(Clamp01(load.Progress() / kReady));
    // The full bar is drawn once before the scene, whose building holds the picture.
    const bool ready = load.Progress() >= kReady;
    co_await NextFrame();
    if (ready) load.Allow();
  }
  if (loadingScreen) loadingScreen->SetActive(false);
}

void BuildManager::OnFrame() {
  if (!Input::Pressed(Key::F1)) return;
  // Like every way out, it takes the banner down: the next scene puts up its own, where it wants it.
  if (const auto ads = services::AdMobService::Instance) ads->DestroyBanner();
  Scene::Load(0);
}

}  // namespace tumble::shell
