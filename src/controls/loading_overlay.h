#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace controls {

/// Covers the screen while a menu loads its sandbox, or waits for the first advertisement. Kept across scenes.
class LoadingOverlay : public engine::Component {
 public:
  static void Describe(engine::Class<LoadingOverlay>& c);
  void OnWake() override { object().KeepAcrossScenes(); }

  /// With `delay`, the overlay stands for a second before and after the load.
  void StartLoad(int sceneIndex, bool delay);
  /// Gives up the load under way, for a tool that goes straight to a scene.
  void Abandon();

  engine::Ref<engine::ui::Slider> loadingSlider;
  engine::Ref<engine::Object> loadingObject;
  engine::Ref<engine::ui::Text> messageText;
  bool openAdsLoaded = false;
  float waitingForOpenAdTime = 0;

 protected:
  virtual void BeforeLoad() {}
  virtual void AfterLoad() {}
  void ShowProgress(float progress);
  void MarkAdvertisementLoaded();
  /// Shows the overlay and fills its bar until the time is up, the advertisement has loaded or the overlay is hidden.
  engine::Routine WaitForAdvertisement();

 private:
  engine::Routine Load(int sceneIndex, bool delay);

  engine::RoutineHandle load_;
};

}  // namespace controls
